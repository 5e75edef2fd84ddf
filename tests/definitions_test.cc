// The definition routines: quoted-word reading, the registration of verb
// objects, verb names and verb actions with their faults, and the check of
// "action" definitions.
#include "verbs/definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/capturedrun.h"
#include "driver/scanner.h"

namespace paldrune {
namespace {

// Line 12 of ADV.T, inside takeVerb.
struct Definitions : CapturedRun {
  long take;
  Definitions() : CapturedRun({"ADV.T"}) {
    out.at.linenum = 12;
    take = verb("takeVerb", 0);
  }
};

std::string record(const char* first, const std::string& text) {
  return first + ("[ Line 12, in ADV.T ]: \n" + text) + "\n";
}

constexpr const char* kDefinition = "Syntax Error on takeVerb verb definition ";
constexpr const char* kNameQuotes = "\nEmpty or unmatched quotes in verb name definition:\n";
constexpr const char* kActionQuotes = "\nUnmatched quotes in verb action definition:\n";

// No fault; a fault after which the run goes on; otherwise the fatal code.
constexpr long kClean = -1;
constexpr long kRecovered = 0;

// Calls `parse` and returns the exit status it ended the run with, 0 if none.
template <typename Parse>
int status_of(Parse parse) {
  try {
    parse();
  } catch (const FatalExit& fatal) {
    return fatal.status;
  }
  return 0;
}

TEST(Readword, Table) {
  const struct {
    const char* text;  // begins with the opening quote
    QuotedWord::Status status;
    const char* word;
    long last;  // offset where the search for the next quote starts
  } cases[] = {
      {"'take' 'pick up'", QuotedWord::ok, "take", 4},
      {"'  get  '", QuotedWord::ok, "get", 5},
      {"'pick   up'", QuotedWord::ok, "pick   up", 9},
      {"'x'", QuotedWord::ok, "x", 1},
      {"' x'", QuotedWord::ok, "x", 2},
      {"'x '", QuotedWord::ok, "x", 1},
      {"'\tx '", QuotedWord::ok, "\tx", 2},
      {"' x\t'", QuotedWord::ok, "x\t", 3},
      {"'a\"b/*'", QuotedWord::ok, "a\"b/*", 5},
      {"'it\\'s'", QuotedWord::ok, "it\\", 3},
      // An empty pair: the search goes on from its opening quote.
      {"''", QuotedWord::ok, "", 0},
      {"'' 'take'", QuotedWord::ok, "", 0},
      {"' '", QuotedWord::blank, "", -1},
      {"'   '", QuotedWord::blank, "", -1},
      {"'take", QuotedWord::unclosed, "", -1},
      {"'", QuotedWord::unclosed, "", -1},
  };
  for (const auto& c : cases) {
    const QuotedWord w = readword(kClassic, c.text);
    EXPECT_EQ(w.status, c.status) << c.text;
    if (c.status != QuotedWord::ok) continue;
    EXPECT_EQ(std::string(w.start, w.length), c.word) << c.text;
    EXPECT_EQ(w.last - c.text, c.last) << c.text;
  }
}

TEST(Verbsyn, Table) {
  const struct {
    const char* text;
    std::vector<std::string> words;  // registered, also before a fatal fault
    long fault;
  } cases[] = {
      {"verb = 'take' 'pick up'\n", {"take", "pick up"}, kClean},
      {"verb='take'\n", {"take"}, kClean},
      {"verb = '  get  '\n", {"get"}, kClean},
      {"verb = 'pick   up'\n", {"pick   up"}, kClean},
      {"verb = '\tgo' 'x\t'\n", {"\tgo", "x\t"}, kClean},
      {"verb = 'take' \"x\" 'get'\n", {"take", "get"}, kClean},
      {"verb = '100%' '%s'\n", {"100%", "%s"}, kClean},
      {"verb = 'take'", {"take"}, kClean},
      {"verb = 'a verb name that is longer than forty-five characters'\n",
       {"a verb name that is longer than forty-five characters"},
       kClean},
      {"verb = take 50%\n", {}, kRecovered},
      {"verb = 'take\n", {}, 20},
      {"verb = '   '\n", {}, 21},
      {"verb = 'take' // don't\n", {"take"}, 20},
      {"verb = 'it\\'s'\n", {"it\\"}, 20},
      {"verb = ''\n", {""}, 20},
      {"verb = '' 'take'\n", {""}, 21},
      {"verb = 'take' ''\n", {"take", ""}, 20},
      {"verb = 'take' 'get\n", {"take"}, 20},
  };
  for (const auto& c : cases) {
    Definitions d;
    long last = -2;
    const int status = status_of([&] { last = verbsyn(d.work, -1, d.take, c.text); });
    d.flush();
    const bool fatal = c.fault > 0;
    std::vector<std::string> words;
    for (const WordEntry& w : d.table.vword) {
      words.push_back(w.word);
      EXPECT_EQ(w.verb, d.take) << c.text;
    }
    EXPECT_EQ(words, c.words) << c.text;
    EXPECT_EQ(status, fatal ? 1 : 0) << c.text;
    if (!fatal) {
      EXPECT_EQ(last, static_cast<long>(c.words.size()) - 1) << c.text;
    }

    std::string console;
    if (c.fault != kClean) console = kNameQuotes;
    if (fatal) console += "ERROR-EXIT, code = " + std::to_string(c.fault) + ", Fatal error.\n\n";
    EXPECT_EQ(d.console, console) << c.text;
    EXPECT_EQ(d.errors, c.fault == kClean ? "" : record(kDefinition, c.text)) << c.text;
    EXPECT_EQ(d.out.TOTerr, c.fault == kClean ? 0 : 1) << c.text;
    EXPECT_EQ(d.list, fatal ? "" : c.text) << c.text;
  }
}

// Registration goes on from the last index the caller holds.
TEST(Verbsyn, ReturnsTheNewLastIndex) {
  Definitions d;
  EXPECT_EQ(verbsyn(d.work, -1, d.take, "verb = 'take'\n"), 0);
  EXPECT_EQ(verbsyn(d.work, 0, d.take, "verb = 'get' 'grab'\n"), 2);
  EXPECT_EQ(verbsyn(d.work, 2, d.take, "verb = none\n"), 2);
  d.flush();
  EXPECT_EQ(d.list, "verb = 'take'\nverb = 'get' 'grab'\nverb = none\n");
}

TEST(OAction, Table) {
  const struct {
    const char* text;
    const char* name;  // registered name, when one is registered
    long fault;
  } cases[] = {
      {"doAction = 'Take'\n", "Take", kClean},
      {"ioAction(inPrep) = 'PutIn'\n", "PutIn", kClean},
      {"doAction = '  Take '\n", "Take", kClean},
      {"doAction = 'Take' 'Get'\n", "Take", kClean},
      {"doAction = 'Take' // it's\n", "Take", kClean},
      {"doAction = ''\n", "", kClean},
      {"doAction = '50%'", "50%", kClean},
      {"doAction = Take\n", nullptr, kRecovered},
      {"doAction = 'Take\n", nullptr, 22},
      {"doAction = ' '\n", nullptr, 23},
  };
  for (const auto& c : cases) {
    Definitions d;
    long last = -2;
    const int status = status_of([&] { last = oAction(d.work, -1, d.take, c.text); });
    d.flush();
    const bool fatal = c.fault > 0;
    EXPECT_EQ(status, fatal ? 1 : 0) << c.text;
    ASSERT_EQ(d.table.vact.size(), c.name != nullptr ? 1u : 0u) << c.text;
    if (c.name != nullptr) {
      EXPECT_EQ(d.table.vact[0].name, c.name) << c.text;
      EXPECT_EQ(d.table.vact[0].kind, c.text[0]) << c.text;
      EXPECT_EQ(d.table.vact[0].verb, d.take) << c.text;
      EXPECT_EQ(d.table.actions.lookup(c.name).index, 0) << c.text;
    }
    if (!fatal) {
      EXPECT_EQ(last, c.name != nullptr ? 0 : -1) << c.text;
    }

    std::string console;
    if (c.fault == kRecovered || c.fault == 22) console = kActionQuotes;
    if (c.fault == 23) console = kNameQuotes;
    if (fatal) console += "ERROR-EXIT, code = " + std::to_string(c.fault) + ", Fatal error.\n\n";
    EXPECT_EQ(d.console, console) << c.text;
    EXPECT_EQ(d.errors, c.fault == kClean ? "" : record(kDefinition, c.text)) << c.text;
    EXPECT_EQ(d.out.TOTerr, c.fault == kClean ? 0 : 1) << c.text;
    // Only a line whose action was registered is listed.
    EXPECT_EQ(d.list, c.name != nullptr ? c.text : "") << c.text;
  }
}

// An action name that another verb already uses is noted once for every
// earlier entry of another verb, earlier verb first; it is no error and the
// entry is registered all the same.
TEST(OAction, SharedNames) {
  CapturedRun r({"ADV.T", "STD.T"});
  const long take = r.verb("takeVerb", 0);
  const long get = r.verb("getVerb", 1);
  const long grab = r.verb("grabVerb", 1);
  const struct {
    long verb;
    const char* text;
    const char* console;
    const char* errors;
  } steps[] = {
      {take, "doAction = 'Take'\n", "", ""},
      {take, "doAction = 'Take'\n", "", ""},
      {get, "ioAction = 'Take'\n",
       "\nNote: Verb Action 'Take' not unique. [ takeVerb and getVerb ]\n"
       "\nNote: Verb Action 'Take' not unique. [ takeVerb and getVerb ]\n",
       "Duplicate Verb Action: 'Take' used by both of the following:\n"
       "Verb = 'takeVerb', defined in file ADV.T\nVerb = 'getVerb', defined in file STD.T\n\n"
       "Duplicate Verb Action: 'Take' used by both of the following:\n"
       "Verb = 'takeVerb', defined in file ADV.T\nVerb = 'getVerb', defined in file STD.T\n\n"},
      {grab, "doAction = 'take'\n", "", ""},
      {grab, "doAction = 'Take '\n",
       "\nNote: Verb Action 'Take' not unique. [ takeVerb and grabVerb ]\n"
       "\nNote: Verb Action 'Take' not unique. [ takeVerb and grabVerb ]\n"
       "\nNote: Verb Action 'Take' not unique. [ getVerb and grabVerb ]\n",
       "Duplicate Verb Action: 'Take' used by both of the following:\n"
       "Verb = 'takeVerb', defined in file ADV.T\nVerb = 'grabVerb', defined in file STD.T\n\n"
       "Duplicate Verb Action: 'Take' used by both of the following:\n"
       "Verb = 'takeVerb', defined in file ADV.T\nVerb = 'grabVerb', defined in file STD.T\n\n"
       "Duplicate Verb Action: 'Take' used by both of the following:\n"
       "Verb = 'getVerb', defined in file STD.T\nVerb = 'grabVerb', defined in file STD.T\n\n"},
  };
  long last = -1;
  for (const auto& s : steps) {
    r.console.clear();
    r.errors.clear();
    last = oAction(r.work, last, s.verb, s.text);
    r.flush();
    EXPECT_EQ(r.console, s.console) << s.text;
    EXPECT_EQ(r.errors, s.errors) << s.text;
  }
  EXPECT_EQ(last, 4);
  EXPECT_EQ(r.table.vact.size(), 5u);
  EXPECT_EQ(r.out.TOTerr, 0);
}

// An action defined before the first verb header belongs to no verb.
TEST(OAction, SharedWithTheVerbBeforeTheFirstHeader) {
  CapturedRun r({"ADV.T"});
  oAction(r.work, -1, -1, "doAction = 'Look'\n");
  oAction(r.work, 0, r.verb("lookVerb", 0), "doAction = 'Look'\n");
  r.flush();
  EXPECT_EQ(r.console, "\nNote: Verb Action 'Look' not unique. [ (none) and lookVerb ]\n");
  EXPECT_EQ(r.errors,
            "Duplicate Verb Action: 'Look' used by both of the following:\n"
            "Verb = '(none)', defined in file (none)\nVerb = 'lookVerb', defined in file ADV.T\n\n");
}

TEST(Action, Table) {
  const struct {
    const char* text;
    const char* first;  // the record's first part; nullptr when well formed
  } cases[] = {
      {"action(actor) = { x; }\n", nullptr},
      {"action( actor )\n", nullptr},
      {"action(actor, obj)\n", "Too many arguments in takeVerb call "},
      {"action()\n", "Too few arguments in takeVerb call "},
      {"action = nil\n", kDefinition},
      {"action(actor\n", kDefinition},
      {"actionDesc = 'x'\n", kDefinition},
      {"action(actor, 1obj)\n", "Illegal object name in takeVerb definition "},
  };
  for (const auto& c : cases) {
    Definitions d;
    EXPECT_EQ(action(d.work, d.take, c.text), d.take) << c.text;
    d.flush();
    EXPECT_EQ(d.out.actoraction, c.first == nullptr ? 1 : 0) << c.text;
    EXPECT_EQ(d.errors, c.first == nullptr ? "" : record(c.first, c.text)) << c.text;
    EXPECT_EQ(d.list, c.text) << c.text;
    EXPECT_EQ(d.console, "") << c.text;
  }
}

TEST(Newverb, DefineVerbLine) {
  const struct {
    const char* ident;
    const char* line;
  } cases[] = {
      {"takeVerb", "\nDefine VERB: takeVerb                           [ File: STD.T, Line 12 ]\n"},
      {"abcdefghijklmnopqrstuvwxyzABCDVerb",
       "\nDefine VERB: abcdefghijklmnopqrstuvwxyzABCDVerb [ File: STD.T, Line 12 ]\n"},
      {"abcdefghijklmnopqrstuvwxyzABCDEVerb",
       "\nDefine VERB: abcdefghijklmnopqrstuvwxyzABCDEVerb[ File: STD.T, Line 12 ]\n"},
      {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJVerb",
       "\nDefine VERB: abcdefghijklmnopqrstuvwxyzABCDEFGHIJVerb[ File: STD.T, Line 12 ]\n"},
      {"%s%dVerb", "\nDefine VERB: %s%dVerb                           [ File: STD.T, Line 12 ]\n"},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ADV.T", "STD.T"});
    r.out.at.curfile = 1;
    r.out.at.linenum = 12;
    r.verb("firstVerb", 0);
    EXPECT_EQ(newverb(r.work, 0, c.ident), 1) << c.ident;
    r.flush();
    EXPECT_EQ(r.list, c.line) << c.ident;
    ASSERT_EQ(r.table.vname.size(), 2u);
    EXPECT_EQ(r.table.vname[1].name, c.ident);
    EXPECT_EQ(r.table.vname[1].file, 1);
  }
}

}  // namespace
}  // namespace paldrune
