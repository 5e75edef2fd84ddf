// Findings of every shape the machine formats meet, each with the JSON
// finding object and the SARIF result that it should come out as when it is
// the only finding of a run whose main file is game.t. The writers' tests
// compare them; the SARIF sample program writes them all into logs for the
// SARIF validator.
#ifndef PALDRUNE_TESTS_MACHINE_CASES_H
#define PALDRUNE_TESTS_MACHINE_CASES_H

#include <string>
#include <utility>
#include <vector>

#include "report/machine.h"
#include "scan/finding.h"

namespace paldrune {

// A finding built a field at a time.
class MakeFinding {
 public:
  // Kind and message are the parts a finding can't do without; whatever the later calls don't set
  // keeps the default that Finding gives it. Severity falls back to error, so just the note and
  // fatal cases in the table pass one.
  MakeFinding(FindingKind kind, std::string message, Severity severity = Severity::error) {
    f_.kind = kind;
    f_.message = std::move(message);
    f_.severity = severity;
  }
  MakeFinding& at(std::string path, long line) {
    f_.place = {std::move(path), line};
    // The reference lets calls be chained on an unnamed MakeFinding, which lives until the end of
    // the full expression. The chain must be turned into a Finding within that expression; a
    // reference kept beyond it would dangle.
    return *this;
  }
  // An empty text counts as none: the JSON has null for it and the SARIF message stands alone.
  // Otherwise the SARIF message is the message, a colon, a space and the text, so "m" that shows
  // "x" gives "m: x". A text with a zero byte must come as a std::string of explicit length: the
  // control byte case passes 28, as a bare literal would end after 24 bytes, before the zero.
  MakeFinding& shows(std::string text) {
    f_.text = std::move(text);
    return *this;
  }
  // Without this call the JSON finding has no "verb" key at all, unlike the text, whose key stays
  // and holds null. The parameter hides the method of the same name, so the plain name in the body
  // is the argument.
  MakeFinding& verb(std::string verb) {
    f_.verb = std::move(verb);
    return *this;
  }
  // Left out of the JSON when unset, just as the verb is. Neither has a property of its own in the
  // SARIF results, so a wrong action shows up in the JSON comparison alone.
  MakeFinding& action(std::string action) {
    f_.action = std::move(action);
    return *this;
  }
  // Expected comes first, then found: (2, 1) is a call with one argument too few, (1, 2) one with
  // an argument too many. Both are long, so swapped arguments still compile. Zero is a real count:
  // after counts(0, 0) the JSON must hold both keys with 0, while a finding that doesn't get this
  // call has neither key.
  MakeFinding& counts(long expected, long found) {
    f_.expected = expected;
    f_.found = found;
    return *this;
  }
  // Notes are appended, so the order of the calls is the order in the JSON "related" array and in
  // SARIF's relatedLocations, where the ids count from 1. The bytes of a note matter to the whole
  // finding: one path or message that isn't valid UTF-8 makes the finding's other strings come out
  // as Latin-1 too.
  MakeFinding& note(std::string path, long line, std::string message) {
    // The inner braces make the place, the outer ones the related note around it.
    f_.related.push_back({{std::move(path), line}, std::move(message)});
    return *this;
  }
  MakeFinding& note(std::string message) {
    f_.related.push_back({{}, std::move(message)});
    return *this;
  }
  // Left implicit so that a chain can stand where a Finding is wanted, as in the second member of
  // each table row or in "const Finding f = MakeFinding(...).at(...)". It returns a copy, so the
  // builder is unchanged and could be added to and converted again.
  operator Finding() const { return f_; }

 private:
  // Starts as a default Finding; the cases without place, text, verb, action or counts depend on
  // those defaults being read as "not given".
  Finding f_;
};

// An aggregate, filled by position in the table, so the order of the members is part of the
// table's format. The last two have the same type: swapping them compiles and fails only when the
// tests run.
struct MachineCase {
  // Also the last part of the GoogleTest name, so it must be unique in the table and made of
  // letters, digits or underscores, with no spaces or hyphens.
  const char* name;
  Finding finding;
  // Compared after parsing, so spacing and key order are free, but an absent key is not equal to
  // one that holds null, and array order counts.
  const char* json;   // the finding object of the JSON document
  // Its ruleIndex is 0 throughout because a lone finding brings a lone rule. SARIF has no fatal
  // level, so a fatal finding is expected as "error" with "Fatal: " before its message.
  const char* sarif;  // the SARIF result
};

// Builds a new vector at each call, and the row order is the order in which the findings must come
// out when the whole table is written as one run.
inline std::vector<MachineCase> machinecases() {
  using K = FindingKind;
  return {
      {"ErrorWithText",
       MakeFinding(K::call_syntax, "Syntax Error on takeVerb verb call")
           .at("objects.t", 12)
           .shows("doTake;")
           .verb("takeVerb")
           .action("Take"),
       R"j({"severity": "error", "code": "call-syntax", "kind": 4,
           "message": "Syntax Error on takeVerb verb call", "file": "objects.t", "line": 12,
           "text": "doTake;", "verb": "takeVerb", "action": "Take", "related": []})j",
       R"j({"ruleId": "call-syntax", "ruleIndex": 0, "level": "error",
           "message": {"text": "Syntax Error on takeVerb verb call: doTake;"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "objects.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 12}}}]})j"},
      {"NoteWithoutText",
       MakeFinding(K::shared_action, "Verb Action 'Inspect' not unique. [ inspectVerb and searchVerb ]", Severity::note)
           .at("verbs.t", 40)
           .action("Inspect"),
       R"j({"severity": "note", "code": "shared-action", "kind": null,
           "message": "Verb Action 'Inspect' not unique. [ inspectVerb and searchVerb ]",
           "file": "verbs.t", "line": 40, "text": null, "action": "Inspect", "related": []})j",
       R"j({"ruleId": "shared-action", "ruleIndex": 0, "level": "note",
           "message": {"text": "Verb Action 'Inspect' not unique. [ inspectVerb and searchVerb ]"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 40}}}]})j"},
      {"FatalWithoutPlace",
       MakeFinding(K::fatal, "Couldn't open file for input: game.t", Severity::fatal),
       R"j({"severity": "fatal", "code": "fatal", "kind": null,
           "message": "Couldn't open file for input: game.t", "file": null, "line": null, "text": null,
           "related": []})j",
       R"j({"ruleId": "fatal", "ruleIndex": 0, "level": "error",
           "message": {"text": "Fatal: Couldn't open file for input: game.t"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "game.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 1}}}]})j"},
      {"FatalWithPlaceAndText",
       MakeFinding(K::fatal, "Empty or unmatched quotes in verb name definition", Severity::fatal)
           .at("verbs.t", 7)
           .shows("  verb = 'take // don't"),
       R"j({"severity": "fatal", "code": "fatal", "kind": null,
           "message": "Empty or unmatched quotes in verb name definition", "file": "verbs.t", "line": 7,
           "text": "  verb = 'take // don't", "related": []})j",
       R"j({"ruleId": "fatal", "ruleIndex": 0, "level": "error",
           "message": {"text": "Fatal: Empty or unmatched quotes in verb name definition:   verb = 'take // don't"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 7}}}]})j"},
      {"CountsAndRelatedNotes",
       MakeFinding(K::too_few_arguments, "Too few arguments in putVerb call")
           .at("objects.t", 30)
           .shows("ioPutIn(actor)")
           .verb("putVerb")
           .action("PutIn")
           .counts(2, 1)
           .note("verbs.t", 8, "putVerb defines the action PutIn here")
           .note("a note of no place"),
       R"j({"severity": "error", "code": "too-few-arguments", "kind": 12,
           "message": "Too few arguments in putVerb call", "file": "objects.t", "line": 30,
           "text": "ioPutIn(actor)", "verb": "putVerb", "action": "PutIn", "expected": 2, "found": 1,
           "related": [{"file": "verbs.t", "line": 8, "message": "putVerb defines the action PutIn here"},
                       {"file": null, "line": null, "message": "a note of no place"}]})j",
       R"j({"ruleId": "too-few-arguments", "ruleIndex": 0, "level": "error",
           "message": {"text": "Too few arguments in putVerb call: ioPutIn(actor)"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "objects.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 30}}}],
           "relatedLocations": [
             {"id": 1, "physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                            "region": {"startLine": 8}},
              "message": {"text": "putVerb defines the action PutIn here"}},
             {"id": 2, "message": {"text": "a note of no place"}}]})j"},
      {"ZeroCounts",
       MakeFinding(K::too_many_arguments, "Too many arguments in waitVerb call")
           .at("objects.t", 31)
           .shows("action()")
           .verb("waitVerb")
           .counts(0, 0),
       R"j({"severity": "error", "code": "too-many-arguments", "kind": 11,
           "message": "Too many arguments in waitVerb call", "file": "objects.t", "line": 31,
           "text": "action()", "verb": "waitVerb", "expected": 0, "found": 0, "related": []})j",
       R"j({"ruleId": "too-many-arguments", "ruleIndex": 0, "level": "error",
           "message": {"text": "Too many arguments in waitVerb call: action()"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "objects.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 31}}}]})j"},
      {"Utf8Kept",
       MakeFinding(K::call_name, "Illegal object name in unlockVerb call")
           .at("R\xC3\xA4ume/k\xC3\xBC" "che.t", 3)
           .shows("doUnlock(actor, key_1); // \xE2\x80\x9C" "Caf\xC3\xA9\xE2\x80\x9D \xF0\x9F\x97\x9D")
           .verb("unlockVerb"),
       R"j({"severity": "error", "code": "call-name", "kind": 5,
           "message": "Illegal object name in unlockVerb call", "file": "R\u00e4ume/k\u00fcche.t", "line": 3,
           "text": "doUnlock(actor, key_1); // \u201cCaf\u00e9\u201d \ud83d\udddd", "verb": "unlockVerb",
           "related": []})j",
       R"j({"ruleId": "call-name", "ruleIndex": 0, "level": "error",
           "message": {"text": "Illegal object name in unlockVerb call: doUnlock(actor, key_1); // \u201cCaf\u00e9\u201d \ud83d\udddd"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "R%C3%A4ume/k%C3%BCche.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 3}}}]})j"},
      {"Latin1Bytes",
       // The text is Latin-1; the related note, valid UTF-8 on its own, is
       // written as Latin-1 with the rest.
       MakeFinding(K::too_many_arguments, "Too many arguments in takeVerb call")
           .at("k\xFC" "che.t", 9)
           .shows("verDoTake(actor, dobj); // \xAB" "d\xE9j\xE0\xBB")
           .verb("takeVerb")
           .action("Take")
           .counts(1, 2)
           .note("verbs.t", 2, "caf\xC3\xA9"),
       R"j({"severity": "error", "code": "too-many-arguments", "kind": 11,
           "message": "Too many arguments in takeVerb call", "file": "k\u00fcche.t", "line": 9,
           "text": "verDoTake(actor, dobj); // \u00abd\u00e9j\u00e0\u00bb", "verb": "takeVerb",
           "action": "Take", "expected": 1, "found": 2,
           "related": [{"file": "verbs.t", "line": 2, "message": "caf\u00c3\u00a9"}], "latin1": true})j",
       R"j({"ruleId": "too-many-arguments", "ruleIndex": 0, "level": "error",
           "message": {"text": "Too many arguments in takeVerb call: verDoTake(actor, dobj); // \u00abd\u00e9j\u00e0\u00bb"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "k%FCche.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 9}}}],
           "relatedLocations": [
             {"id": 1, "physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                            "region": {"startLine": 2}},
              "message": {"text": "caf\u00c3\u00a9"}}],
           "properties": {"latin1": true}})j"},
      {"Latin1InARelatedNoteOnly",
       // One note's file name is not UTF-8: the finding's own UTF-8 text is
       // written as Latin-1 too.
       MakeFinding(K::too_few_arguments, "Too few arguments in openVerb call")
           .at("objects.t", 44)
           .shows("doOpen() // \xC3\xA9")
           .verb("openVerb")
           .counts(1, 0)
           .note("verbs.t", 3, "first")
           .note("\xE9t\xE9.t", 6, "second"),
       R"j({"severity": "error", "code": "too-few-arguments", "kind": 12,
           "message": "Too few arguments in openVerb call", "file": "objects.t", "line": 44,
           "text": "doOpen() // \u00c3\u00a9", "verb": "openVerb", "expected": 1, "found": 0,
           "related": [{"file": "verbs.t", "line": 3, "message": "first"},
                       {"file": "\u00e9t\u00e9.t", "line": 6, "message": "second"}], "latin1": true})j",
       R"j({"ruleId": "too-few-arguments", "ruleIndex": 0, "level": "error",
           "message": {"text": "Too few arguments in openVerb call: doOpen() // \u00c3\u00a9"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "objects.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 44}}}],
           "relatedLocations": [
             {"id": 1, "physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                            "region": {"startLine": 3}},
              "message": {"text": "first"}},
             {"id": 2, "physicalLocation": {"artifactLocation": {"uri": "%E9t%E9.t", "uriBaseId": "SRCROOT"},
                                            "region": {"startLine": 6}},
              "message": {"text": "second"}}],
           "properties": {"latin1": true}})j"},
      {"ControlBytesAndQuotes",
       MakeFinding(K::definition_syntax, "Syntax Error on jumpVerb verb definition")
           .at("verbs.t", 5)
           .shows(std::string("\tverb = \"jump\" \\ \x01\x1F\x7F\b\f\r\n\0end", 28))
           .verb("jumpVerb"),
       R"j({"severity": "error", "code": "definition-syntax", "kind": 2,
           "message": "Syntax Error on jumpVerb verb definition", "file": "verbs.t", "line": 5,
           "text": "\tverb = \"jump\" \\ \u0001\u001f\u007f\b\f\r\n\u0000end", "verb": "jumpVerb",
           "related": []})j",
       R"j({"ruleId": "definition-syntax", "ruleIndex": 0, "level": "error",
           "message": {"text": "Syntax Error on jumpVerb verb definition: \tverb = \"jump\" \\ \u0001\u001f\u007f\b\f\r\n\u0000end"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "verbs.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 5}}}]})j"},
      {"LineZero",
       MakeFinding(K::wrong_case, "Action name in wrong case ('Lookin') in lookinVerb call")
           .at("game.t", 0)
           .verb("lookinVerb")
           .action("Lookin"),
       R"j({"severity": "error", "code": "wrong-case", "kind": 31,
           "message": "Action name in wrong case ('Lookin') in lookinVerb call", "file": "game.t", "line": null,
           "text": null, "verb": "lookinVerb", "action": "Lookin", "related": []})j",
       R"j({"ruleId": "wrong-case", "ruleIndex": 0, "level": "error",
           "message": {"text": "Action name in wrong case ('Lookin') in lookinVerb call"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "game.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 1}}}]})j"},
      {"AbsolutePath",
       MakeFinding(K::io_form, "Io form used for takeVerb.doAction")
           .at("/usr/share/tads 2/adv.t", 1200)
           .shows("verIoTake(actor)")
           .verb("takeVerb")
           .action("Take"),
       R"j({"severity": "error", "code": "io-form", "kind": 21,
           "message": "Io form used for takeVerb.doAction", "file": "/usr/share/tads 2/adv.t", "line": 1200,
           "text": "verIoTake(actor)", "verb": "takeVerb", "action": "Take", "related": []})j",
       R"j({"ruleId": "io-form", "ruleIndex": 0, "level": "error",
           "message": {"text": "Io form used for takeVerb.doAction: verIoTake(actor)"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "file:///usr/share/tads%202/adv.t"},
                                               "region": {"startLine": 1200}}}]})j"},
      {"BackslashPath",
       MakeFinding(K::duplicate_verb_name, "Duplicate Verb Name: 'put down'")
           .at("lib\\My Verbs.t", 17)
           .verb("dropVerb"),
       R"j({"severity": "error", "code": "duplicate-verb-name", "kind": null,
           "message": "Duplicate Verb Name: 'put down'", "file": "lib\\My Verbs.t", "line": 17, "text": null,
           "verb": "dropVerb", "related": []})j",
       R"j({"ruleId": "duplicate-verb-name", "ruleIndex": 0, "level": "error",
           "message": {"text": "Duplicate Verb Name: 'put down'"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "lib/My%20Verbs.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 17}}}]})j"},
      {"WriteErrorWithoutPlace",
       MakeFinding(K::write_error, "PALDRUNE.ERR: No space left on device"),
       R"j({"severity": "error", "code": "write-error", "kind": null,
           "message": "PALDRUNE.ERR: No space left on device", "file": null, "line": null, "text": null,
           "related": []})j",
       R"j({"ruleId": "write-error", "ruleIndex": 0, "level": "error",
           "message": {"text": "PALDRUNE.ERR: No space left on device"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "game.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 1}}}]})j"},
      {"NoKind",
       MakeFinding(K::none, "Something else").at("game.t", 4),
       R"j({"severity": "error", "code": "", "kind": null, "message": "Something else", "file": "game.t",
           "line": 4, "text": null, "related": []})j",
       R"j({"ruleId": "unclassified", "ruleIndex": 0, "level": "error", "message": {"text": "Something else"},
           "locations": [{"physicalLocation": {"artifactLocation": {"uri": "game.t", "uriBaseId": "SRCROOT"},
                                               "region": {"startLine": 4}}}]})j"},
  };
}

// A run of `findings`, of the example game's shape.
inline RunRecord machinerun(std::vector<Finding> findings) {
  // Returned by value, so a test can change a field, such as the status or the working directory,
  // without touching another test's run.
  RunRecord run;
  run.reading = "classic";
  // May be empty: the JSON then has an empty "findings" array, and the SARIF log has empty results
  // and rules.
  run.findings = std::move(findings);
  // This flag, not the numbers, decides what is written: when a test sets it to false, the JSON
  // has null for the statistics although the five counts are still there.
  run.has_statistics = true;
  // By position: verbs, verb names, verb actions, verb calls, errors. The values all differ, so
  // two mixed-up fields would show. They are fixed and don't follow the findings: errors is 5 even
  // for a run with none.
  run.statistics = {12, 20, 14, 37, 5};
  // Goes into both formats, in SARIF as the exitCode. There 0 and 2 count as a successful
  // execution, 1 and 130 do not.
  run.status = 2;
  // The cases without a place expect this name in their SARIF location, so changing it here means
  // changing their expected results as well.
  run.mainpath = "game.t";
  // Becomes the SRCROOT base URI that relative paths are resolved against. The space has to be
  // written as %20 and a final slash added, since without the slash URI resolution would drop the
  // last directory.
  run.workdir = "/home/a/my game";
  return run;
}

}  // namespace paldrune

#endif
