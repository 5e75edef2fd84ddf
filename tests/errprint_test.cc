// The layout of an error record, the table of kinds that gives each kind's
// first part, and the fatal exit.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "report/errors.h"
#include "report/gcc.h"
#include "report/kinds.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

// The record's layout around the first part; each kind's own first part is
// its row of the kinds table, which the README's table of codes shows.
TEST(Errprint, RecordLayout) {
  const struct {
    FindingKind kind;
    long verb;  // 0 takeVerb, -1 the owner of definitions before any header
    const char* text;
    const char* record;
  } cases[] = {
      {FindingKind::call_syntax, 0, "doTake;\n", "Syntax Error on takeVerb verb call [ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {FindingKind::io_form, 0, "ioTake(a)\n", "Io form used for takeVerb.doAction [ Line 57, in ROOMS.T ]: \nioTake(a)\n\n"},
      // A kind of no record, or no kind, has no first part.
      {FindingKind::none, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {FindingKind::duplicate_verb_name, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {static_cast<FindingKind>(-4), 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      {FindingKind::count, 0, "doTake;\n", "[ Line 57, in ROOMS.T ]: \ndoTake;\n\n"},
      // A text without a final line feed leaves no empty line.
      {FindingKind::call_syntax, 0, "doTake", "Syntax Error on takeVerb verb call [ Line 57, in ROOMS.T ]: \ndoTake\n"},
      {FindingKind::definition_syntax, -1, "verb = take\n",
       "Syntax Error on (none) verb definition [ Line 57, in ROOMS.T ]: \nverb = take\n\n"},
      {FindingKind::too_few_arguments, 0, "printf(\"%s%d\");\n",
       "Too few arguments in takeVerb call [ Line 57, in ROOMS.T ]: \nprintf(\"%s%d\");\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    // The verb's header is in ADV.T; the record names the file being read.
    CapturedRun r({"ADV.T", "ROOMS.T"});
    r.verb("takeVerb", 0);
    r.at.file = 1;
    r.at.linenum = 57;
    errorrecord(r.out, r.table, r.at, c.kind, c.verb, c.text);
    r.flush();
    EXPECT_EQ(r.errors, c.record);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.list, "");
  }
}

// Kind 31 names the action, in its own spelling, before the verb; the other
// kinds show no action name, even when given one. With findings as lines each
// record is one too: the first part without its closing blank, ": ", then
// the text without its line feed.
TEST(Errprint, WrongCaseNamesTheAction) {
  constexpr const char* kText = "verDoLookIn(actor) = { \"You see a pulley. \"; }\n";
  const struct {
    FindingKind kind;
    const char* action;
    const char* first;
    const char* finding;
  } cases[] = {
      {FindingKind::wrong_case, "Lookin", "Action name in wrong case ('Lookin') in lookinVerb call ",
       "Action name in wrong case ('Lookin') in lookinVerb call: "},
      {FindingKind::wrong_case, "", "Action name in wrong case ('') in lookinVerb call ",
       "Action name in wrong case ('') in lookinVerb call: "},
      {FindingKind::call_syntax, "Lookin", "Syntax Error on lookinVerb verb call ", "Syntax Error on lookinVerb verb call: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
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
    errorrecord(r.out, r.table, r.at, c.kind, 0, kText, Detail{c.action});
    r.flush();
    lines.flush();
    EXPECT_EQ(r.errors, std::string(c.first) + "[ Line 12, in ROOMS.T ]: \n" + kText + "\n");
    EXPECT_EQ(findings, std::string("games/rooms.t:12: error: ") + c.finding +
                            "verDoLookIn(actor) = { \"You see a pulley. \"; }\n");
  }
}

bool lowercode(std::string_view code) {
  if (code.empty() || code.front() == '-' || code.back() == '-') return false;
  for (const char c : code) {
    if ((c < 'a' || c > 'z') && c != '-') return false;
  }
  return true;
}

bool pascalname(std::string_view name) {
  if (name.empty() || name.front() < 'A' || name.front() > 'Z') return false;
  for (const char c : name) {
    if ((c < 'A' || c > 'Z') && (c < 'a' || c > 'z')) return false;
  }
  return true;
}

bool sentence(std::string_view text) { return !text.empty() && text.back() == '.'; }

// Every row of the kinds table has what the formats that write its kind
// need: a code of its own for JSON and the options that select codes (none,
// the kind of no kind, has none), a first part for a kind of an error
// record, SARIF's name and texts, and a severity that every format names.
TEST(Kinds, EveryRowHasWhatItsFormatsNeed) {
  std::set<std::string_view> codes;
  std::set<int> records;
  std::set<std::string_view> names;
  std::set<std::string_view> texts;
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    const KindRow& row = kKinds[i];
    SCOPED_TRACE(row.rule.name);
    EXPECT_EQ(&kindrow(row.kind), &row);
    if (row.kind == FindingKind::none) {
      EXPECT_EQ(row.code, "");
    } else {
      EXPECT_TRUE(lowercode(row.code)) << '"' << row.code << '"';
      EXPECT_TRUE(codes.insert(row.code).second) << "a code of two kinds: " << row.code;
    }
    if (row.record != 0) {
      EXPECT_GT(row.record, 0);
      EXPECT_TRUE(records.insert(row.record).second) << "a record number of two kinds: " << row.record;
      // The record reads "[NAMED ACTION]BEFORE VERB AFTER[ Line ...": a
      // record of no first part would be one of no kind.
      EXPECT_FALSE(row.first.before.empty());
      EXPECT_TRUE(row.first.after.size() > 1 && row.first.after.back() == ' ') << '"' << row.first.after << '"';
    } else {
      EXPECT_TRUE(row.first.empty()) << "a first part of a kind of no record";
    }
    EXPECT_TRUE(pascalname(row.rule.name)) << row.rule.name;
    EXPECT_TRUE(names.insert(row.rule.name).second);
    std::string folded(row.rule.name);
    for (char& c : folded) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_NE(folded, row.code) << "a SARIF name that is its id but for case";
    for (const std::string_view text : {row.rule.brief, row.rule.full, row.rule.mend}) {
      EXPECT_TRUE(sentence(text)) << '"' << text << '"';
    }
    EXPECT_TRUE(texts.insert(row.rule.brief).second) << "a short description of two kinds";
    EXPECT_TRUE(texts.insert(row.rule.full).second) << "a full description of two kinds";
    // Every code has an example of its mistake, of lines with no blank at
    // their ends.
    EXPECT_TRUE(row.code.empty() || !row.help.empty()) << row.code;
    EXPECT_EQ(std::string(row.help).find(" \n"), std::string::npos) << row.help;
    EXPECT_FALSE(!row.help.empty() && row.help.back() == ' ') << row.help;
    EXPECT_EQ(severityrow(row.severity).severity, row.severity) << "a severity of no row";
  }
  for (const SeverityRow& row : kSeverities) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(lowercode(row.name));
    EXPECT_FALSE(row.word.empty());
    // The levels of SARIF's result.
    EXPECT_TRUE(row.level == "error" || row.level == "warning" || row.level == "note") << row.level;
  }
  // A value of no kind is the kind of no kind.
  EXPECT_EQ(&kindrow(FindingKind::count), &kKinds[0]);
  EXPECT_EQ(&kindrow(static_cast<FindingKind>(-1)), &kKinds[0]);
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
