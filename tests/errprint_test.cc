// The layout of an error record for every kind, and its count.
#include <gtest/gtest.h>

#include <string>

#include "report/errors.h"
#include "report/gcc.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

TEST(Errprint, RecordLayout) {
  const struct {
    long kind;
    long verb;  // 0 takeVerb, -1 the owner of definitions before any header
    const char* text;
    const char* record;
  } cases[] = {
      {2, 0, "verb = take\n", "Syntax Error on takeVerb verb definition [ Line 57, in ROOMS.T ]: \nverb = take\n\n"},
      {3, 0, "action(a, 1b)\n",
       "Illegal object name in takeVerb definition [ Line 57, in ROOMS.T ]: \naction(a, 1b)\n\n"},
      {4, 0, "doTake;\n", "Syntax Error on takeVerb verb call [ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {5, 0, "doTake(a, 1)\n", "Illegal object name in takeVerb call [ Line 57, in ROOMS.T ]: \ndoTake(a, 1)\n\n"},
      {11, 0, "doTake(a, b)\n", "Too many arguments in takeVerb call [ Line 57, in ROOMS.T ]: \ndoTake(a, b)\n\n"},
      {12, 0, "doTake();\n", "Too few arguments in takeVerb call [ Line 57, in ROOMS.T ]: \ndoTake();\n\n"},
      {21, 0, "ioTake(a)\n", "Io form used for takeVerb.doAction [ Line 57, in ROOMS.T ]: \nioTake(a)\n\n"},
      // An unknown kind has no first part.
      {7, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {0, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {-4, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      // A text without a final line feed leaves no empty line.
      {4, 0, "doTake", "Syntax Error on takeVerb verb call [ Line 57, in ROOMS.T ]: \ndoTake\n"},
      {2, -1, "verb = take\n", "Syntax Error on (none) verb definition [ Line 57, in ROOMS.T ]: \nverb = take\n\n"},
      {12, 0, "printf(\"%s%d\");\n",
       "Too few arguments in takeVerb call [ Line 57, in ROOMS.T ]: \nprintf(\"%s%d\");\n\n"},
  };
  for (const auto& c : cases) {
    // The verb's header is in ADV.T; the record names the file being read.
    CapturedRun r({"ADV.T", "ROOMS.T"});
    r.verb("takeVerb", 0);
    r.at.file = 1;
    r.at.linenum = 57;
    errorrecord(r.out, r.table, r.at, static_cast<FindingKind>(c.kind), c.verb, c.text);
    r.flush();
    EXPECT_EQ(r.errors, c.record) << c.kind << " " << c.text;
    EXPECT_EQ(r.console, "") << c.kind;
    EXPECT_EQ(r.list, "") << c.kind;
  }
}

// Kind 31 names the action, in its own spelling, before the verb; the other
// kinds show no action name, even when given one. With findings as lines each
// record is one too: the first part without its closing blank, ": ", then
// the text without its line feed.
TEST(Errprint, WrongCaseNamesTheAction) {
  constexpr const char* kText = "verDoLookIn(actor) = { \"You see a pulley. \"; }\n";
  const struct {
    long kind;
    const char* action;
    const char* first;
    const char* finding;
  } cases[] = {
      {31, "Lookin", "Action name in wrong case ('Lookin') in lookinVerb call ",
       "Action name in wrong case ('Lookin') in lookinVerb call: "},
      {31, "", "Action name in wrong case ('') in lookinVerb call ", "Action name in wrong case ('') in lookinVerb call: "},
      {4, "Lookin", "Syntax Error on lookinVerb verb call ", "Syntax Error on lookinVerb verb call: "},
      {12, "Lookin", "Too few arguments in lookinVerb call ", "Too few arguments in lookinVerb call: "},
      {7, "Lookin", "", ""},
  };
  for (const auto& c : cases) {
    std::string findings;
    Channel lines;
    lines.capture(&findings);
    CapturedRun r({"ROOMS.T"});
    GccReporter gcc(lines);
    r.out.findings = &gcc;
    r.paths({"games/rooms.t"});
    r.verb("lookinVerb", 0);
    r.at.linenum = 12;
    r.at.line = 12;
    errorrecord(r.out, r.table, r.at, static_cast<FindingKind>(c.kind), 0, kText, Detail{c.action});
    r.flush();
    lines.flush();
    EXPECT_EQ(r.errors, std::string(c.first) + "[ Line 12, in ROOMS.T ]: \n" + kText + "\n") << c.kind << c.action;
    EXPECT_EQ(findings, std::string("games/rooms.t:12: error: ") + c.finding +
                            "verDoLookIn(actor) = { \"You see a pulley. \"; }\n")
        << c.kind << c.action;
  }
}

TEST(Errprint, RecordsFollowEachOther) {
  CapturedRun r({"ROOMS.T"});
  r.verb("takeVerb", 0);
  r.at.linenum = 3;
  errorrecord(r.out, r.table, r.at, FindingKind::call_syntax, 0, "doTake;\n");
  r.at.linenum = 4;
  errorrecord(r.out, r.table, r.at, FindingKind::too_few_arguments, 0, "doTake()");
  errorrecord(r.out, r.table, r.at, FindingKind::too_many_arguments, 0, "doTake(a, b)\n");
  r.flush();
  EXPECT_EQ(r.errors,
            "Syntax Error on takeVerb verb call [ Line 3, in ROOMS.T ]: \ndoTake;\n\n"
            "Too few arguments in takeVerb call [ Line 4, in ROOMS.T ]: \ndoTake()\n"
            "Too many arguments in takeVerb call [ Line 4, in ROOMS.T ]: \ndoTake(a, b)\n\n");
}

// A fatal exit prints its line on the console and unwinds with status 1. The
// files stay open for the run, which closes them at its end whatever way it
// ended (the fatal golden cases show them whole).
TEST(Errexit, PrintsAndThrows) {
  CapturedRun r({"ROOMS.T"});
  r.out.listfile.put("listed\n");
  r.out.errorfile.put("recorded\n");
  int status = 0;
  try {
    errexit(r.out, FatalCode::unclosed_verb_name, "Fatal error.\n");
  } catch (const FatalExit& fatal) {
    status = fatal.status;
  }
  r.flush();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r.console, "ERROR-EXIT, code = 20, Fatal error.\n\n");
  EXPECT_EQ(r.list, "listed\n");
  EXPECT_EQ(r.errors, "recorded\n");
  EXPECT_TRUE(r.out.listfile.is_open());
  EXPECT_TRUE(r.out.errorfile.is_open());
  EXPECT_TRUE(r.channel.is_open());
}

}  // namespace
}  // namespace paldrune
