// The findings made from the run's events, and the classic console's lines
// of the same events: a finding the console shows as it is says the
// console's very text, and every finding has the severity of its kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report/errors.h"
#include "report/findings.h"
#include "report/kinds.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

// Keeps the findings handed to it.
class Kept final : public FindingSink {
 public:
  void finding(const Finding& finding) override { all.push_back(finding); }
  void statistics(const Statistics&) override {}
  void end(int) override {}
  std::vector<Finding> all;
};

// Runs `event` on a run at GAME.T line 7, which may stop it.
void happen(CapturedRun& r, const std::function<void(CapturedRun&)>& event) {
  r.paths({"game.t"});
  r.at.linenum = 7;
  r.at.line = 7;
  try {
    event(r);
  } catch (const FatalExit&) {
  }
  r.flush();
}

TEST(FindingMaker, ConsoleAndFindingTellOneText) {
  const struct {
    const char* title;
    std::function<void(CapturedRun&)> event;
    const char* console;  // of the classic console alone
    FindingKind kind;
    const char* message;  // of the finding, with findings as data
  } cases[] = {
      {"list file", [](CapturedRun& r) { outputfailed(r.out, true); }, "Couldn't open list file for output.\n",
       FindingKind::fatal, "Couldn't open list file for output."},
      {"error file", [](CapturedRun& r) { outputfailed(r.out, false); }, "Couldn't open error file for output.\n",
       FindingKind::fatal, "Couldn't open error file for output."},
      {"unwritten", [](CapturedRun& r) { writefailed(r.out, "PALDRUNE.ERR"); }, "Couldn't write to PALDRUNE.ERR.\n",
       FindingKind::write_error, "Couldn't write to PALDRUNE.ERR."},
      {"cannot open", [](CapturedRun& r) { cannotopen(r.out, "LIB.T", {}, {}); },
       "Couldn't open file for input: LIB.T\nUsage:  PALDRUNE {TADS .T file}\n", FindingKind::fatal,
       "Couldn't open file for input: LIB.T"},
      {"memory", [](CapturedRun& r) { outofmemory(r.out, r.at, FatalCode::no_memory_for_verb); },
       "Sorry, not enough memory to complete analysis.\nERROR-EXIT, code = 11, Insufficient memory\n\n",
       FindingKind::fatal, "Sorry, not enough memory to complete analysis."},
      {"action quotes",
       [](CapturedRun& r) {
         r.events.badquotes(true);
         r.events.quotestop(r.at, true, FatalCode::unclosed_action_name);
       },
       "\nUnmatched quotes in verb action definition:\nERROR-EXIT, code = 22, Fatal error.\n\n", FindingKind::fatal,
       "Unmatched quotes in verb action definition"},
      {"name quotes",
       [](CapturedRun& r) {
         r.events.badquotes(false);
         r.events.quotestop(r.at, false, FatalCode::unclosed_verb_name);
       },
       "\nEmpty or unmatched quotes in verb name definition:\nERROR-EXIT, code = 20, Fatal error.\n\n",
       FindingKind::fatal, "Empty or unmatched quotes in verb name definition"},
      {"include", [](CapturedRun& r) { includesitself(r.out, r.at, "GAME.T"); },
       "\nInclude file GAME.T includes itself.\nERROR-EXIT, code = 2, Fatal error.\n\n", FindingKind::fatal,
       "Include file GAME.T includes itself."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    CapturedRun classic({"GAME.T"});
    happen(classic, c.event);
    EXPECT_EQ(classic.console, c.console);

    CapturedRun data({"GAME.T"});
    Kept kept;
    data.machine(kept);
    happen(data, c.event);
    EXPECT_EQ(data.console, "");
    ASSERT_EQ(kept.all.size(), 1u);
    EXPECT_EQ(kept.all[0].kind, c.kind);
    EXPECT_EQ(kept.all[0].severity, kindrow(c.kind).severity);
    EXPECT_EQ(kept.all[0].message, c.message);
    EXPECT_NE(classic.console.find(kept.all[0].message), std::string::npos);
  }
}

// The findings of the checks take their severity from their kind: a shared
// action is a note, a duplicate verb name and an error record errors, a
// record of a kind with no first part says its text alone.
TEST(FindingMaker, SeverityIsTheKinds) {
  for (const KindRow& row : kKinds) {
    const Finding f = findings::make(row.kind, "m");
    EXPECT_EQ(f.severity, row.severity) << row.code;
  }
  EXPECT_EQ(findings::sharedaction("Look", "aVerb", "bVerb", {}).severity, Severity::note);
  EXPECT_EQ(findings::duplicatename("look", "aVerb", "bVerb", {}, {}).severity, Severity::error);
  const Finding bare = findings::record(FindingKind::none, {}, "", "(none)", "", "doTake;");
  EXPECT_EQ(bare.message, "doTake;");
  EXPECT_EQ(bare.text, "");
  const Finding named = findings::record(FindingKind::wrong_case, {}, "Lookin", "lookinVerb", "lookinVerb", "x");
  EXPECT_EQ(named.message, "Action name in wrong case ('Lookin') in lookinVerb call");
  EXPECT_EQ(named.text, "x");
  EXPECT_EQ(named.verb, "lookinVerb");
}

}  // namespace
}  // namespace paldrune
