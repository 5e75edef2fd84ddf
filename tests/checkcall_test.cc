// The call check: each call's outcome, its console text, its error record and
// the look-ahead result, and the recognition of "pass" before a call.
#include "check/checkcall.h"

#include <gtest/gtest.h>

#include "report/gcc.h"

#include <cstring>
#include <string>

#include "scan/scanner.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

enum Outcome { kVerified, kPass, kError, kNoMatch };

struct CallCase {
  const char* line;
  const char* at;  // the text at the prefix start: its first occurrence in line
  Outcome outcome;
  // Verified: the call text; Pass: the pass text; Error: the record's first part.
  const char* shown;
  bool lookahead;
};

// The form of the call whose prefix begins `text`.
CallForm formof(const char* text) {
  if (std::strncmp(text, "verDo", 5) == 0) return CallForm::verify_do;
  if (std::strncmp(text, "verIo", 5) == 0) return CallForm::verify_io;
  if (std::strncmp(text, "do", 2) == 0) return CallForm::action_do;
  return CallForm::action_io;
}

// The length of the prefix of call form `form`.
long prefixof(CallForm form) { return form == CallForm::verify_do || form == CallForm::verify_io ? 5 : 2; }

// Runs checkcall on the case's call in `r`, by the run's rules, and checks
// everything it reports.
void check(CapturedRun& r, const CallCase& c) {
  const std::string line = c.line;
  const std::size_t start = line.find(c.at);
  ASSERT_NE(start, std::string::npos) << c.line;
  const CallForm form = formof(c.at);
  const long pos = static_cast<long>(start) + prefixof(form);
  const long calls = r.counts.calls;
  const long errors = r.counts.errors;

  const bool result = checkcall(r.work, line.c_str(), pos, form, lastprefix(r.rules, line.c_str()));
  r.flush();

  std::string console;
  std::string record;
  switch (c.outcome) {
    case kVerified:
      console = std::string("Verified      ROOMS.T, Line    57: ") + c.shown + "\n";
      break;
    case kPass:
      console = std::string("Verified      ROOMS.T, Line    57: pass ") + c.shown + "\n";
      break;
    case kError:
      console = "\n***   ERROR   ***  in      ROOMS.T, Line    57:\n" + line + "\n";
      record = std::string(c.shown) + "[ Line 57, in ROOMS.T ]: \n" + line.substr(start) + "\n";
      break;
    case kNoMatch:
      break;
  }
  EXPECT_EQ(r.console, console) << c.line;
  EXPECT_EQ(r.errors, record) << c.line;
  EXPECT_EQ(r.list, "") << c.line;
  EXPECT_EQ(result, c.lookahead) << c.line;
  EXPECT_EQ(r.counts.calls - calls, c.outcome == kNoMatch ? 0 : 1) << c.line;
  EXPECT_EQ(r.counts.errors - errors, c.outcome == kError ? 1 : 0) << c.line;
}

// Line 57 of ROOMS.T, with the doActions Take and Drop, the ioAction PutIn,
// and a later ioAction Take of another verb, read by `rules`.
struct Game : CapturedRun {
  explicit Game(const Rules& rules = kClassic) : CapturedRun({"ROOMS.T"}, rules) {
    at.linenum = 57;
    const long take = verb("takeVerb", 0);
    const long drop = verb("dropVerb", 0);
    const long put = verb("putVerb", 0);
    act("Take", ActionKind::doaction, take);
    act("Drop", ActionKind::doaction, drop);
    act("PutIn", ActionKind::ioaction, put);
    act("Take", ActionKind::ioaction, put);
  }
};

constexpr const char* kSyntax = "Syntax Error on takeVerb verb call ";

TEST(Checkcall, Outcomes) {
  const CallCase cases[] = {
      // Verified, with the look-ahead starting prefix length + 1 after the ')'.
      {"verDoTake(a)) xx.do\n", "verDoTake", kVerified, "verDoTake(a)", 1},
      {"verDoTake(a)) x.do\n", "verDoTake", kVerified, "verDoTake(a)", 0},
      {"doTake(a)xxdo\n", "doTake", kVerified, "doTake(a)", 1},
      {"doTake(a)xdo\n", "doTake", kVerified, "doTake(a)", 0},
      {"if (obj.verDoTake(actor)) obj.doTake(actor);\n", "verDoTake", kVerified, "verDoTake(actor)", 1},
      {"obj.doTake (actor);\n", "doTake", kVerified, "doTake (actor)", 0},
      {"obj.doTake_x(actor);\n", "doTake", kVerified, "doTake_x(actor)", 0},
      {"doTake) (actor)\n", "doTake", kVerified, "doTake)", 0},
      {"x.undoTake(actor)\n", "doTake", kVerified, "doTake(actor)", 0},
      {"verIoPutIn(actor)\n", "verIoPutIn", kVerified, "verIoPutIn(actor)", 0},
      {"ioPutIn(actor, dobj)\n", "ioPutIn", kVerified, "ioPutIn(actor, dobj)", 0},
      {"verDoPutIn(actor, iobj)\n", "verDoPutIn", kVerified, "verDoPutIn(actor, iobj)", 0},
      {"doPutIn(actor, iobj)\n", "doPutIn", kVerified, "doPutIn(actor, iobj)", 0},
      {"x.doTake(a); y.doDrop(b);\n", "doTake", kVerified, "doTake(a)", 1},
      {"x.doTake(a); y.doDrop(b);\n", "doDrop", kVerified, "doDrop(b)", 0},
      {"doTake(a)doDrop(b)\n", "doTake", kVerified, "doTake(a)", 0},
      {"doTake(a)\n", "doTake", kVerified, "doTake(a)", 0},
      {"obj.doTake(actor)", "doTake", kVerified, "doTake(actor)", 0},
      {"doTake(a%d)\n", "doTake", kVerified, "doTake(a%d)", 0},

      // Pass: the pass text is the prefix, the name and one character more.
      {"pass doTake;\n", "doTake", kPass, "doTake;", 0},
      {"passdoTake;\n", "doTake", kPass, "doTake;", 0},
      {"x.pass doTake;\n", "doTake", kPass, "doTake;", 0},
      {"pass   doTake;\n", "doTake", kPass, "doTake;", 0},
      {"pass ioTake;\n", "ioTake", kPass, "ioTake;", 0},
      {"pass verDoTake\n", "verDoTake", kPass, "verDoTake\n", 0},
      {"pass doTake", "doTake", kPass, "doTake", 0},
      {"pass doTake; xdo\n", "doTake", kPass, "doTake;", 1},
      {"pass doTake;xdo\n", "doTake", kPass, "doTake;", 0},
      {"pass verDoTake; xxxxdo\n", "verDoTake", kPass, "verDoTake;", 1},
      {"pass verDoTake; xxxdo\n", "verDoTake", kPass, "verDoTake;", 0},

      // Errors, judged by the first row that applies; the look-ahead starts
      // just after the action name, so the call's own list is searched.
      {"doTake;\n", "doTake", kError, kSyntax, 0},
      {"bypass doTake;\n", "doTake", kError, kSyntax, 0},
      {"pass\tdoTake;\n", "doTake", kError, kSyntax, 0},
      {"ioTake;\n", "ioTake", kError, kSyntax, 0},
      {"ioTake(actor\n", "ioTake", kError, kSyntax, 0},
      {"doTake(actor\n", "doTake", kError, kSyntax, 0},
      {"obj.doTake", "doTake", kError, kSyntax, 0},
      {"doTake(actor, 1);\n", "doTake", kError, "Illegal object name in takeVerb call ", 0},
      {"ioTake(actor, 1);\n", "ioTake", kError, "Illegal object name in takeVerb call ", 0},
      {"ioTake(actor);\n", "ioTake", kError, "Io form used for takeVerb.doAction ", 0},
      {"verIoTake(actor);\n", "verIoTake", kError, "Io form used for takeVerb.doAction ", 0},
      {"ioTake(actor, dobj);\n", "ioTake", kError, "Io form used for takeVerb.doAction ", 1},
      {"doTake();\n", "doTake", kError, "Too few arguments in takeVerb call ", 0},
      {"ioPutIn(actor);\n", "ioPutIn", kError, "Too few arguments in putVerb call ", 0},
      {"verDoPutIn(actor, iobj, x);\n", "verDoPutIn", kError, "Too many arguments in putVerb call ", 1},
      {"doDrop(a, b);\n", "doDrop", kError, "Too many arguments in dropVerb call ", 0},
      {"doTake(actor, x) || doDrop(actor)\n", "doTake", kError, "Too many arguments in takeVerb call ", 1},
      {"doTake(actor, x) || doDrop(actor)\n", "doDrop", kVerified, "doDrop(actor)", 0},

      // No match: the look-ahead starts the length of the last entry's name
      // (here Take) after the prefix.
      {"obj.doTakeAll(actor); doDrop(x);\n", "doTakeAll", kNoMatch, "", 1},
      {"obj.doTakeAll(actor);\n", "doTakeAll", kNoMatch, "", 0},
      {"dotake(actor);\n", "dotake", kNoMatch, "", 0},
      {"doPut(x)\n", "doPut", kNoMatch, "", 0},
  };
  for (const CallCase& c : cases) {
    Game game;
    check(game, c);
  }
}

// An action with an empty name matches after any prefix that is followed by a
// byte that is neither letter nor digit, unless an earlier entry matches.
// In the compiler reading a call whose action name is followed by "->" is
// a redirection to another object's method: no argument list is looked for.
TEST(Checkcall, Redirections) {
  const CallCase cases[] = {
      {"doTake -> heads;\n", "doTake", kVerified, "doTake -> heads", 0},
      {"doTake->heads_2(x) doDrop\n", "doTake", kVerified, "doTake->heads_2", 1},
      {"verIoPutIn\t->\tbox.x\n", "verIoPutIn", kVerified, "verIoPutIn\t->\tbox", 0},
      {"pass doTake -> heads;\n", "doTake", kVerified, "doTake -> heads", 0},  // before the pass test
      {"doTake -> ;\n", "doTake", kError, kSyntax, 0},
      {"doTake ->\n", "doTake", kError, kSyntax, 0},
      {"ioTake -> heads; doDrop\n", "ioTake", kError, "Io form used for takeVerb.doAction ", 1},
      {"doTake - > heads;\n", "doTake", kError, kSyntax, 0},  // no redirection: no argument list
  };
  for (const CallCase& c : cases) {
    Game g(kCompiler);
    check(g, c);
  }
  // The classic reading knows no redirection.
  Game g;
  check(g, {"doTake -> heads;\n", "doTake", kError, kSyntax, 0});
}

constexpr const char* kIllegal = "Illegal object name in takeVerb call ";
constexpr const char* kFewTake = "Too few arguments in takeVerb call ";
constexpr const char* kFewPut = "Too few arguments in putVerb call ";

// The compiler reading: an action name is a whole identifier, the argument
// list is the one right after the name, read to its matching ')' with
// strings and comments passed over, and a word that names an action in
// another case is an error. Each call beside what the classic reading makes
// of the same line.
TEST(Checkcall, CompilerReading) {
  const struct {
    CallCase tads;
    Outcome classic;
    const char* classic_shown;
  } cases[] = {
      // Whole identifiers.
      {{"obj.doTake_x(actor);\n", "doTake_x", kNoMatch, "", 0}, kVerified, "doTake_x(actor)"},
      {{"obj.doTake(actor);\n", "doTake", kVerified, "doTake(actor)", 0}, kVerified, "doTake(actor)"},
      // Where the list is, and what it counts.
      {{"verDoTake = { foo(x); }\n", "verDoTake", kError, kSyntax, 0}, kVerified, "verDoTake = { foo(x)"},
      {{"doTake /* c */ (actor);\n", "doTake", kError, kSyntax, 0}, kVerified, "doTake /* c */ (actor)"},
      {{"doTake\t(actor);\n", "doTake", kVerified, "doTake\t(actor)", 0}, kVerified, "doTake\t(actor)"},
      {{"ioPutIn(actor, self.attachedto[1]);\n", "ioPutIn", kVerified, "ioPutIn(actor, self.attachedto[1])", 0},
       kError, "Illegal object name in putVerb call "},
      {{"ioPutIn(actor, 'x');\n", "ioPutIn", kVerified, "ioPutIn(actor, 'x')", 0}, kError, kFewPut},
      {{"ioPutIn(a(b), c);\n", "ioPutIn", kVerified, "ioPutIn(a(b), c)", 0}, kError, kFewPut},
      {{"ioPutIn(_x, y);\n", "ioPutIn", kVerified, "ioPutIn(_x, y)", 0}, kError, kFewPut},
      {{"ioPutIn(actor,);\n", "ioPutIn", kVerified, "ioPutIn(actor,)", 0}, kError, kFewPut},
      {{"ioPutIn(a,,b);\n", "ioPutIn", kError, "Too many arguments in putVerb call ", 0}, kVerified, "ioPutIn(a,,b)"},
      {{"doTake( );\n", "doTake", kError, kFewTake, 0}, kError, kFewTake},
      {{"doTake(')');\n", "doTake", kVerified, "doTake(')')", 0}, kError, kFewTake},
      {{"doTake(f(x)) + 1;\n", "doTake", kVerified, "doTake(f(x))", 0}, kVerified, "doTake(f(x)"},
      // Illegal object names: an argument that begins with a digit.
      {{"doTake(actor, 1);\n", "doTake", kError, kIllegal, 0}, kError, kIllegal},
      {{"doTake(1);\n", "doTake", kError, kIllegal, 0}, kError, kFewTake},
      {{"doTake(actor, /* c */ 1);\n", "doTake", kError, kIllegal, 0}, kError, kIllegal},
      {{"doTake(obj12);\n", "doTake", kVerified, "doTake(obj12)", 0}, kError, kIllegal},
      {{"doTake(actor_1);\n", "doTake", kVerified, "doTake(actor_1)", 0}, kError, kIllegal},
      {{"doTake(x[1]);\n", "doTake", kVerified, "doTake(x[1])", 0}, kError, kIllegal},
      // Unclosed lists.
      {{"doTake(actor // c)\n", "doTake", kError, kSyntax, 0}, kVerified, "doTake(actor // c)"},
      {{"doTake(a[b)];\n", "doTake", kError, kSyntax, 0}, kVerified, "doTake(a[b)"},
      {{"doTake(actor\n", "doTake", kError, kSyntax, 0}, kError, kSyntax},
      {{"pass doTake;\n", "doTake", kPass, "doTake;", 0}, kPass, "doTake;"},
      // Action names in the wrong case, whatever follows them.
      {{"dotake(actor);\n", "dotake", kError, "Action name in wrong case ('Take') in takeVerb call ", 0}, kNoMatch, ""},
      {{"doTAKE;\n", "doTAKE", kError, "Action name in wrong case ('Take') in takeVerb call ", 0}, kNoMatch, ""},
      {{"pass doputin;\n", "doputin", kError, "Action name in wrong case ('PutIn') in putVerb call ", 0}, kNoMatch, ""},
      {{"doputin -> x;\n", "doputin", kError, "Action name in wrong case ('PutIn') in putVerb call ", 0}, kNoMatch, ""},
      {{"verIoDROP(actor, x)\n", "verIoDROP", kError, "Action name in wrong case ('Drop') in dropVerb call ", 0},
       kNoMatch, ""},
      {{"doTakeAll(actor);\n", "doTakeAll", kNoMatch, "", 0}, kNoMatch, ""},
      {{"dotakeall(actor);\n", "dotakeall", kNoMatch, "", 0}, kNoMatch, ""},
      {{"dotake_x(actor);\n", "dotake_x", kNoMatch, "", 0}, kNoMatch, ""},
  };
  for (const auto& c : cases) {
    Game tads(kCompiler);
    check(tads, c.tads);
    Game classic;
    check(classic, {c.tads.line, c.tads.at, c.classic, c.classic_shown, 0});
  }
}

// The error of an action name in the wrong case names the action in its own
// spelling and its verb: the first live action of that folded name, in
// index order.
TEST(Checkcall, WrongCase) {
  constexpr const char* kLine = "verDoLookIn(actor) = { \"You see a pulley. \"; }\n";
  const struct {
    bool discard_first;  // the first entry, Lookin, is discarded
    std::size_t entries;  // of Lookin, Look and LOOKIN, the first so many are in the table
    const char* first;  // the record's first part; nullptr for No match
  } cases[] = {
      {false, 3, "Action name in wrong case ('Lookin') in lookinVerb call "},
      {true, 3, "Action name in wrong case ('LOOKIN') in shoutVerb call "},
      {false, 1, "Action name in wrong case ('Lookin') in lookinVerb call "},
      {true, 2, nullptr},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ROOMS.T"}, kCompiler);
    r.at.linenum = 12;
    const struct {
      const char* name;
      const char* verb;
    } actions[] = {{"Lookin", "lookinVerb"}, {"Look", "lookVerb"}, {"LOOKIN", "shoutVerb"}};
    for (std::size_t k = 0; k < c.entries; ++k) r.act(actions[k].name, ActionKind::doaction, r.verb(actions[k].verb, 0));
    if (c.discard_first) {
      r.table.discardaction(0);
    }
    EXPECT_FALSE(checkcall(r.work, kLine, 5, CallForm::verify_do, lastprefix(kCompiler, kLine)));
    r.flush();
    if (c.first == nullptr) {
      EXPECT_EQ(r.console, "");
      EXPECT_EQ(r.errors, "");
      EXPECT_EQ(r.counts.calls, 0);
      continue;
    }
    EXPECT_EQ(r.console, std::string("\n***   ERROR   ***  in      ROOMS.T, Line    12:\n") + kLine + "\n");
    EXPECT_EQ(r.errors, std::string(c.first) + "[ Line 12, in ROOMS.T ]: \n" + kLine + "\n");
    EXPECT_EQ(r.counts.calls, 1);
    EXPECT_EQ(r.counts.errors, 1);
  }
}

// With findings as lines, the error is a line as well, with a note at the
// action's definition; the record and the count are the same.
TEST(Checkcall, WrongCaseAsAFindingLine) {
  constexpr const char* kLine = "\t\tverDoLookIn(actor) = { \"You see a pulley. \"; }\n";
  std::string findings;
  Channel lines;
  lines.capture(&findings);
  CapturedRun r({"ROOMS.T"}, kCompiler);
  GccReporter gcc(lines);
  r.out.findings = &gcc;
  r.out.quiet = true;
  r.paths({"src/rooms.t"});
  r.at.linenum = 12;
  r.at.line = 12;
  r.act("Lookin", ActionKind::doaction, r.verb("lookinVerb", 0));
  r.table.actions.back().line = 3;  // where the doAction line stands
  checkcall(r.work, kLine, 7, CallForm::verify_do, lastprefix(kCompiler, kLine));
  r.flush();
  lines.flush();
  EXPECT_EQ(findings,
            "src/rooms.t:12: error: Action name in wrong case ('Lookin') in lookinVerb call: "
            "verDoLookIn(actor) = { \"You see a pulley. \"; }\n"
            "src/rooms.t:3: note: lookinVerb defines 'Lookin' here as its doAction: verDoLookin takes (actor)\n");
  EXPECT_EQ(r.errors,
            "Action name in wrong case ('Lookin') in lookinVerb call [ Line 12, in ROOMS.T ]: \n"
            "verDoLookIn(actor) = { \"You see a pulley. \"; }\n\n");
  EXPECT_EQ(r.counts.calls, 1);
  EXPECT_EQ(r.counts.errors, 1);
}

// An ioAction flagged disambigDobjFirst: verDo takes the actor alone, verIo
// the actor and the direct object; do and io as for any ioAction.
TEST(Checkcall, DisambigDobjFirst) {
  const CallCase cases[] = {
      {"verDoAskAbout(actor)\n", "verDoAskAbout", kVerified, "verDoAskAbout(actor)", 0},
      {"verDoAskAbout(actor, io)\n", "verDoAskAbout", kError, "Too many arguments in askVerb call ", 1},
      {"verIoAskAbout(actor, dobj)\n", "verIoAskAbout", kVerified, "verIoAskAbout(actor, dobj)", 0},
      {"verIoAskAbout(actor)\n", "verIoAskAbout", kError, "Too few arguments in askVerb call ", 0},
      {"doAskAbout(actor, io)\n", "doAskAbout", kVerified, "doAskAbout(actor, io)", 0},
      {"ioAskAbout(actor, d)\n", "ioAskAbout", kVerified, "ioAskAbout(actor, d)", 0},
  };
  for (const CallCase& c : cases) {
    CapturedRun r({"ROOMS.T"}, kCompiler);
    r.at.linenum = 57;
    r.act("AskAbout", ActionKind::ioaction_dobj_first, r.verb("askVerb", 0));
    check(r, c);
  }
}

TEST(Checkcall, EmptyActionName) {
  const CallCase cases[] = {
      {"undo;\n", "do;", kError, "Syntax Error on dropVerb verb call ", 0},
      {"undo(x)\n", "do(", kVerified, "do(x)", 0},
      {"doTake(a)\n", "doTake", kVerified, "doTake(a)", 0},
      {"doTakeAll(a)\n", "doTakeAll", kNoMatch, "", 0},
  };
  for (const CallCase& c : cases) {
    CapturedRun r({"ROOMS.T"});
    r.at.linenum = 57;
    r.act("Take", ActionKind::doaction, r.verb("takeVerb", 0));
    r.act("", ActionKind::doaction, r.verb("dropVerb", 0));
    check(r, c);
  }
}

// After No match the look-ahead start depends on the name of the table's last
// action, whatever the line holds.
TEST(Checkcall, NoMatchLookAheadUsesTheLastActionName) {
  const struct {
    const char* last;
    bool lookahead;
  } cases[] = {{"Drop", 1}, {"PutIntoThing", 0}};
  for (const auto& c : cases) {
    CapturedRun r({"ROOMS.T"});
    r.at.linenum = 57;
    const long take = r.verb("takeVerb", 0);
    r.act("Take", ActionKind::doaction, take);
    r.act(c.last, ActionKind::doaction, take);
    check(r, {"undo(x); doTake(a)\n", "do(", kNoMatch, "", c.lookahead});
  }
}

TEST(Checkcall, EmptyActionTableMatchesNothing) {
  CapturedRun r({"ROOMS.T"});
  r.verb("takeVerb", 0);
  const char* line = "doTake(a); doDrop(b)\n";
  EXPECT_FALSE(checkcall(r.work, line, 2, CallForm::action_do, lastprefix(kClassic, line)));
  r.flush();
  EXPECT_EQ(r.console, "");
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(r.counts.calls, 0);
}

// The file name fills a field of 12 and is never cut; the line number a field
// of 5. The record shows the current line and file.
TEST(Checkcall, FieldWidths) {
  const struct {
    const char* file;
    long linenum;
    const char* verified;
    const char* block;
    const char* record;
  } cases[] = {
      {"ABCDEFGHIJ.T", 5, "Verified ABCDEFGHIJ.T, Line     5: doTake(a)\n",
       "\n***   ERROR   ***  in ABCDEFGHIJ.T, Line     5:\ndoTake(a, b)\n\n",
       "Too many arguments in takeVerb call [ Line 5, in ABCDEFGHIJ.T ]: \ndoTake(a, b)\n\n"},
      {"VERYLONGNAME.T", 123456, "Verified VERYLONGNAME.T, Line 123456: doTake(a)\n",
       "\n***   ERROR   ***  in VERYLONGNAME.T, Line 123456:\ndoTake(a, b)\n\n",
       "Too many arguments in takeVerb call [ Line 123456, in VERYLONGNAME.T ]: \ndoTake(a, b)\n\n"},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ADV.T", c.file});
    r.at.file = 1;
    r.at.linenum = c.linenum;
    r.act("Take", ActionKind::doaction, r.verb("takeVerb", 0));
    EXPECT_FALSE(checkcall(r.work, "doTake(a)\n", 2, CallForm::action_do, lastprefix(kClassic, "doTake(a)\n")));
    r.flush();
    EXPECT_EQ(r.console, c.verified);

    CapturedRun e({"ADV.T", c.file});
    e.at.file = 1;
    e.at.linenum = c.linenum;
    e.act("Take", ActionKind::doaction, e.verb("takeVerb", 0));
    checkcall(e.work, "doTake(a, b)\n", 2, CallForm::action_do, lastprefix(kClassic, "doTake(a, b)\n"));
    e.flush();
    EXPECT_EQ(e.console, c.block);
    EXPECT_EQ(e.errors, c.record);
  }
}

// A call text of any length is shown whole.
TEST(Checkcall, LongCallTextShownWhole) {
  Game game;
  const std::string call = "doTake(" + std::string(150, 'a') + ")";
  check(game, {("x." + call + "\n").c_str(), "doTake", kVerified, call.c_str(), 0});
}

TEST(Keywordbefore, Table) {
  const struct {
    const char* line;
    long pos;
    bool expected;
  } cases[] = {
      {"doTake;", 0, 0},
      {"pass doTake;", 5, 1},
      {"passdoTake;", 4, 1},
      {"pass   doTake;", 7, 1},
      {" pass doTake;", 6, 1},
      {"x.pass doTake;", 7, 1},
      {"_pass doTake;", 6, 1},
      {"(pass doTake;", 6, 1},
      {"\xe9pass doTake;", 6, 1},
      {"bypass doTake;", 7, 0},
      {"1pass doTake;", 6, 0},
      {"pass\tdoTake;", 5, 0},
      {"Pass doTake;", 5, 0},
      {"pas doTake;", 4, 0},
      {"ass doTake;", 4, 0},
      {"pass; doTake;", 6, 0},
      {"  doTake;", 2, 0},
      {"p doTake;", 2, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(keywordbefore(kClassic, c.line, c.pos, "pass"), c.expected) << c.line;
}

// Under -f gcc a call error is followed by a note at the line that defines
// its action: what the call's method takes by the action's kind and the
// form, and for a wrong count what the call has.
TEST(Checkcall, NoteWhereTheActionIsDefined) {
  using F = CallForm;
  using K = ActionKind;
  const struct {
    const char* line;
    CallForm form;
    ActionKind kind;
    const char* note;
  } cases[] = {
      {"verDoTake(a, b)", F::verify_do, K::doaction, "its doAction: verDoTake takes (actor); this call has 2"},
      {"doTake()", F::action_do, K::doaction, "its doAction: doTake takes (actor); this call has 0"},
      {"verIoTake(a)", F::verify_io, K::doaction, "its doAction, which has no verIo or io method"},
      // A doAction has no verIo or io method to describe, whatever else is
      // wrong with the call: no list, an illegal name, the name's case.
      {"verIoTake;", F::verify_io, K::doaction, "its doAction, which has no verIo or io method"},
      {"ioTake(1)", F::action_io, K::doaction, "its doAction, which has no verIo or io method"},
      {"ioTakE(a)", F::action_io, K::doaction, "its doAction, which has no verIo or io method"},
      {"verIoTake;", F::verify_io, K::ioaction, "its ioAction: verIoTake takes (actor)"},
      {"verDoTake(a)", F::verify_do, K::ioaction, "its ioAction: verDoTake takes (actor, iobj); this call has 1"},
      {"verIoTake(a, b)", F::verify_io, K::ioaction, "its ioAction: verIoTake takes (actor); this call has 2"},
      {"doTake(a)", F::action_do, K::ioaction, "its ioAction: doTake takes (actor, iobj); this call has 1"},
      {"ioTake(a)", F::action_io, K::ioaction, "its ioAction: ioTake takes (actor, dobj); this call has 1"},
      {"verDoTake(a, b)", F::verify_do, K::ioaction_dobj_first, "its ioAction with disambigDobjFirst: verDoTake takes (actor); this call has 2"},
      {"verIoTake(a)", F::verify_io, K::ioaction_dobj_first, "its ioAction with disambigDobjFirst: verIoTake takes (actor, dobj); this call has 1"},
      {"doTake(a, 1)", F::action_do, K::ioaction_dobj_first, "its ioAction with disambigDobjFirst: doTake takes (actor, iobj)"},
      {"ioTake", F::action_io, K::ioaction_dobj_first, "its ioAction with disambigDobjFirst: ioTake takes (actor, dobj)"},
  };
  for (const auto& c : cases) {
    std::string findings;
    Channel lines;
    lines.capture(&findings);
    CapturedRun r({"ROOMS.T", "VERBS.T"}, kCompiler);
    GccReporter gcc(lines);
    r.out.findings = &gcc;
    r.out.quiet = true;
    r.paths({"rooms.t", "lib/verbs.t"});
    r.at.line = 9;
    r.act("Take", c.kind, r.verb("takeVerb", 1));
    r.table.actions.back().file = 1;
    r.table.actions.back().line = 4;
    checkcall(r.work, c.line, prefixof(c.form), c.form, lastprefix(kCompiler, c.line));
    lines.flush();
    const std::size_t note = findings.find('\n') + 1;
    EXPECT_EQ(findings.substr(note), std::string("lib/verbs.t:4: note: takeVerb defines 'Take' here as ") + c.note + "\n")
        << c.line;
  }
}

}  // namespace
}  // namespace paldrune
