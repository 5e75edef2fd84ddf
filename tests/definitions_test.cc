// The definition routines: quoted-word reading, the registration of verb
// objects, verb names and verb actions with their faults, and the check of
// "action" definitions.
#include "verbs/definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/scanner.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

// Line 12 of ADV.T, inside takeVerb; `tads` reads it by the compiler's rules.
struct Definitions : CapturedRun {
  long take;
  Checking tads{events, counts, table, kCompiler, at};
  Definitions() : CapturedRun({"ADV.T"}) {
    at.linenum = 12;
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

// The kind of a doAction or ioAction line, as its keyword says.
ActionKind keywordkind(const char* text) { return text[0] == 'i' ? ActionKind::ioaction : ActionKind::doaction; }

// Registers the action of the doAction or ioAction line `text` for `verb`.
void actionline(Checking& c, long verb, const char* text) { verbaction(c, verb, keywordkind(text), text); }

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

// Runs verbnames on `text` in a fresh run, by the compiler's rules when
// `compiler`, and checks the words it registers (also before a fatal fault),
// its fault, its messages, its record and its listing: the record and the
// listing always show the whole line.
void expectverbnames(bool compiler, const char* text, const std::vector<std::string>& expected, long fault) {
  const char* reading = compiler ? "compiler: " : "classic: ";
  Definitions d;
  const int status = status_of([&] { verbnames(compiler ? d.tads : d.work, d.take, text); });
  d.flush();
  const bool fatal = fault > 0;
  std::vector<std::string> words;
  for (const WordEntry& w : d.table.words) {
    words.push_back(std::string(w.word()));
    EXPECT_EQ(w.verb, d.take) << reading << text;
  }
  EXPECT_EQ(words, expected) << reading << text;
  EXPECT_EQ(status, fatal ? 1 : 0) << reading << text;

  std::string console;
  if (fault != kClean) console = kNameQuotes;
  if (fatal) console += "ERROR-EXIT, code = " + std::to_string(fault) + ", Fatal error.\n\n";
  EXPECT_EQ(d.console, console) << reading << text;
  EXPECT_EQ(d.errors, fault == kClean ? "" : record(kDefinition, text)) << reading << text;
  EXPECT_EQ(d.counts.errors, fault == kClean ? 0 : 1) << reading << text;
  EXPECT_EQ(d.list, fatal ? "" : text) << reading << text;
}

TEST(Verbnames, Table) {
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
  for (const auto& c : cases) expectverbnames(false, c.text, c.words, c.fault);
}

// Each line's words follow those already in the table, of whatever verb.
TEST(Verbnames, AppendToTheTable) {
  Definitions d;
  verbnames(d.work, d.take, "verb = 'take'\n");
  const long get = d.verb("getVerb", 0);
  verbnames(d.work, get, "verb = 'get' 'grab'\n");
  verbnames(d.work, get, "verb = none\n");
  ASSERT_EQ(d.table.words.size(), 3u);
  EXPECT_EQ(d.table.words[0].verb, d.take);
  EXPECT_EQ(d.table.words[2].word(), "grab");
  EXPECT_EQ(d.table.words[2].verb, get);
  d.flush();
  EXPECT_EQ(d.list, "verb = 'take'\nverb = 'get' 'grab'\nverb = none\n");
}

// Runs verbaction on `text` in a fresh run, by the compiler's rules when
// `compiler`, and checks the action it registers (`name`, nullptr for none)
// with its kind (its keyword's, and with the disambiguation flag when
// `disambig`), in the table and as a look-up finds it, its fault, its
// messages, its record and its listing.
void expectverbaction(bool compiler, const char* text, const char* name, long fault, bool disambig) {
  const char* reading = compiler ? "compiler: " : "classic: ";
  Definitions d;
  const int status = status_of([&] { actionline(compiler ? d.tads : d.work, d.take, text); });
  d.flush();
  const bool fatal = fault > 0;
  EXPECT_EQ(status, fatal ? 1 : 0) << reading << text;
  ASSERT_EQ(d.table.actions.size(), name != nullptr ? 1u : 0u) << reading << text;
  if (name != nullptr) {
    const ActionKind kind = disambig ? ActionKind::ioaction_dobj_first : keywordkind(text);
    EXPECT_EQ(d.table.actions[0].name(), name) << reading << text;
    EXPECT_EQ(d.table.actions[0].kind, kind) << reading << text;
    EXPECT_EQ(d.table.actions[0].verb, d.take) << reading << text;
    const ActionIndex::Found found = d.table.actionindex.lookup(name);
    EXPECT_EQ(found.index, 0) << reading << text;
    EXPECT_EQ(found.kind, kind) << reading << text;
  }

  std::string console;
  if (fault == kRecovered || fault == 22) console = kActionQuotes;
  if (fault == 23) console = kNameQuotes;
  if (fatal) console += "ERROR-EXIT, code = " + std::to_string(fault) + ", Fatal error.\n\n";
  EXPECT_EQ(d.console, console) << reading << text;
  EXPECT_EQ(d.errors, fault == kClean ? "" : record(kDefinition, text)) << reading << text;
  EXPECT_EQ(d.counts.errors, fault == kClean ? 0 : 1) << reading << text;
  // Only a line whose action was registered is listed.
  EXPECT_EQ(d.list, name != nullptr ? text : "") << reading << text;
}

TEST(Verbaction, Table) {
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
  for (const auto& c : cases) expectverbaction(false, c.text, c.name, c.fault, false);
}

// An action name that another verb already uses is noted once for every
// earlier entry of another verb, earlier verb first; it is no error and the
// entry is registered all the same.
TEST(Verbaction, SharedNames) {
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
  for (const auto& s : steps) {
    r.console.clear();
    r.errors.clear();
    actionline(r.work, s.verb, s.text);
    r.flush();
    EXPECT_EQ(r.console, s.console) << s.text;
    EXPECT_EQ(r.errors, s.errors) << s.text;
  }
  EXPECT_EQ(r.table.actions.size(), 5u);
  EXPECT_EQ(r.counts.errors, 0);
}

// An action defined before the first verb header belongs to no verb.
TEST(Verbaction, SharedWithTheVerbBeforeTheFirstHeader) {
  CapturedRun r({"ADV.T"});
  actionline(r.work, -1, "doAction = 'Look'\n");
  actionline(r.work, r.verb("lookVerb", 0), "doAction = 'Look'\n");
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
    actionmethod(d.work, d.take, c.text);
    d.flush();
    EXPECT_EQ(d.counts.actoraction, c.first == nullptr ? 1 : 0) << c.text;
    EXPECT_EQ(d.errors, c.first == nullptr ? "" : record(c.first, c.text)) << c.text;
    EXPECT_EQ(d.list, c.text) << c.text;
    EXPECT_EQ(d.console, "") << c.text;
  }
}

// The compiler reading's lists: the list follows the keyword and blanks, and
// is read to its matching ')'; beside the classic reading of the same line.
TEST(Action, CompilerReading) {
  const struct {
    const char* text;
    const char* compiler;  // the record's first part; nullptr when well formed
    const char* classic;
  } cases[] = {
      {"action(actor) = { x; }\n", nullptr, nullptr},
      {"action (actor)\n", nullptr, nullptr},
      {"action\t(actor)\n", nullptr, nullptr},
      {"action = f(actor)\n", kDefinition, nullptr},
      {"action /* c */ (actor)\n", kDefinition, nullptr},
      {"action(actor // c)\n", kDefinition, nullptr},
      {"action(actor, 1)\n", "Illegal object name in takeVerb definition ", "Illegal object name in takeVerb definition "},
      {"action(1)\n", "Illegal object name in takeVerb definition ", "Too few arguments in takeVerb call "},
      {"action(obj12)\n", nullptr, "Illegal object name in takeVerb definition "},
      {"action(_x)\n", nullptr, "Too few arguments in takeVerb call "},
      {"action(actor, 'x')\n", "Too many arguments in takeVerb call ", nullptr},
      {"action(f(a), b)\n", "Too many arguments in takeVerb call ", nullptr},
      {"action( )\n", "Too few arguments in takeVerb call ", "Too few arguments in takeVerb call "},
      {"action(actor\n", kDefinition, kDefinition},
  };
  for (const auto& c : cases) {
    for (const bool compiler : {true, false}) {
      const char* first = compiler ? c.compiler : c.classic;
      Definitions d;
      actionmethod(compiler ? d.tads : d.work, d.take, c.text);
      d.flush();
      EXPECT_EQ(d.counts.actoraction, first == nullptr ? 1 : 0) << c.text << compiler;
      EXPECT_EQ(d.errors, first == nullptr ? "" : record(first, c.text)) << c.text << compiler;
      EXPECT_EQ(d.list, c.text) << c.text;
    }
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
    r.at.file = 1;
    r.at.linenum = 12;
    r.verb("firstVerb", 0);
    EXPECT_EQ(newverb(r.work, c.ident), 1) << c.ident;
    r.flush();
    EXPECT_EQ(r.list, c.line) << c.ident;
    ASSERT_EQ(r.table.verbs.size(), 2u);
    EXPECT_EQ(r.table.verbs[1].name(), c.ident);
    EXPECT_EQ(r.table.verbs[1].file, 1);
  }
}

// The compiler reading: a definition's quoted text ends at a comment outside
// single quotes, and a tab is trimmed from a word's edges like a blank. Each
// text also shows what the classic reading makes of it.
TEST(Verbnames, CompilerReading) {
  const struct {
    const char* text;
    std::vector<std::string> words;  // by the compiler's rules
    long fault;
    std::vector<std::string> classic_words;
    long classic_fault;
  } cases[] = {
      {"verb = 'take' // don't\n", {"take"}, kClean, {"take"}, 20},
      {"verb = 'take' /* it's */\n", {"take"}, kClean, {"take"}, 20},
      {"verb = 'a//b' 'c' // x'\n", {"a//b", "c"}, kClean, {"a//b", "c"}, 20},
      {"verb = 'a/*b' 'c'\n", {"a/*b", "c"}, kClean, {"a/*b", "c"}, kClean},
      {"verb = 'take'//'get'\n", {"take"}, kClean, {"take", "get"}, kClean},
      {"verb = 'take'/'get' /x\n", {"take", "get"}, kClean, {"take", "get"}, kClean},
      // Only single quotes hide a comment.
      {"verb = 'take' \"//\" 'get'\n", {"take"}, kClean, {"take", "get"}, kClean},
      // A comment before the first quote leaves no quoted text.
      {"verb = // 'take'\n", {}, kRecovered, {"take"}, kClean},
      {"verb = /* 'take' */\n", {}, kRecovered, {"take"}, kClean},
      // A quote still open where a comment would start.
      {"verb = 'take /* x */\n", {}, 20, {}, 20},
      {"verb = 'take' 'get // x\n", {"take"}, 20, {"take"}, 20},
      // After an empty pair the next word opens at its closing quote, as before.
      {"verb = '' 'take' // x\n", {""}, 21, {""}, 21},
      {"verb = '\ttake\t' ' \tpick up\t '\n", {"take", "pick up"}, kClean, {"\ttake\t", "\tpick up\t"}, kClean},
      {"verb = 'pick\tup'\n", {"pick\tup"}, kClean, {"pick\tup"}, kClean},
      {"verb = '\t\t'\n", {}, 21, {"\t\t"}, kClean},
      {"verb = 'take' ' \t '\n", {"take"}, 21, {"take", "\t"}, kClean},
  };
  for (const auto& c : cases) {
    expectverbnames(true, c.text, c.words, c.fault);
    expectverbnames(false, c.text, c.classic_words, c.classic_fault);
  }
}

// The compiler reading's action names end at a comment and lose edge tabs,
// and an ioAction flagged disambigDobjFirst before its name is recorded so.
TEST(Verbaction, CompilerReading) {
  const struct {
    const char* text;
    const char* name;  // by the compiler's rules; nullptr when none is registered
    long fault;
    bool disambig;
    const char* classic_name;
    long classic_fault;
  } cases[] = {
      {"doAction = 'Take' // it's\n", "Take", kClean, false, "Take", kClean},
      {"doAction = 'Ta//ke'\n", "Ta//ke", kClean, false, "Ta//ke", kClean},
      {"doAction = // 'Take'\n", nullptr, kRecovered, false, "Take", kClean},
      {"doAction = /* x */ 'Take'\n", nullptr, kRecovered, false, "Take", kClean},
      {"doAction = 'Take /* x */\n", nullptr, 22, false, nullptr, 22},
      {"doAction = '\tTake\t'\n", "Take", kClean, false, "\tTake\t", kClean},
      {"doAction = '\t'\n", nullptr, 23, false, "\t", kClean},
      {"doAction = ' \t '\n", nullptr, 23, false, "\t", kClean},
      {"ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'\n", "AskAbout", kClean, true, "AskAbout", kClean},
      {"ioAction(aboutPrep) = [ disambigDobjFirst ] 'AskAbout' // x\n", "AskAbout", kClean, true, "AskAbout", kClean},
      {"ioAction(aboutPrep)=[disambigDobjFirst]'Ask About Something Long'\n", "Ask About Something Long", kClean, true,
       "Ask About Something Long", kClean},
      {"ioAction(aboutPrep) = [disambigDobjFirst] 'AskAboutSomethingLong'\n", "AskAboutSomethingLong", kClean, true,
       "AskAboutSomethingLong", kClean},
      // The flag counts only before the name's opening quote, only in an
      // ioAction line and only as written.
      {"ioAction(aboutPrep) = 'AskAbout' // disambigDobjFirst\n", "AskAbout", kClean, false, "AskAbout", kClean},
      {"ioAction(aboutPrep) = 'AskAbout' [disambigDobjFirst]\n", "AskAbout", kClean, false, "AskAbout", kClean},
      {"ioAction(aboutPrep) = 'disambigDobjFirst'\n", "disambigDobjFirst", kClean, false, "disambigDobjFirst", kClean},
      {"doAction = [disambigDobjFirst] 'Take'\n", "Take", kClean, false, "Take", kClean},
      {"ioAction(aboutPrep) = [disambigdobjfirst] 'AskAbout'\n", "AskAbout", kClean, false, "AskAbout", kClean},
      {"ioAction(aboutPrep) = /* disambigDobjFirst */ 'AskAbout'\n", nullptr, kRecovered, false, "AskAbout", kClean},
  };
  for (const auto& c : cases) {
    expectverbaction(true, c.text, c.name, c.fault, c.disambig);
    expectverbaction(false, c.text, c.classic_name, c.classic_fault, false);
  }
}

// An action keeps the editor line of its line and, an ioAction, what the
// parentheses right after its keyword hold, without edge blanks (tabs are
// blanks in the compiler reading alone); a verb keeps its header's line.
TEST(Verbaction, KeepsItsLineAndPreposition) {
  const struct {
    const char* text;
    const char* compiler;  // the preposition kept
    const char* classic;
  } cases[] = {
      {"ioAction(inPrep) = 'PutIn'\n", "inPrep", "inPrep"},
      {"ioAction( inPrep ) = 'PutIn'\n", "inPrep", "inPrep"},
      {"ioAction (withPrep)='UnlockWith'\n", "withPrep", "withPrep"},
      {"ioAction(\tinPrep\t) = 'PutIn'\n", "inPrep", "\tinPrep\t"},
      {"ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'\n", "aboutPrep", "aboutPrep"},
      {"ioAction() = 'PutIn'\n", "", ""},
      {"ioAction = 'PutIn'\n", "", ""},
      {"ioAction = f(inPrep) 'PutIn'\n", "", ""},
      {"ioAction(inPrep = 'PutIn' // )\n", "", ""},
      {"ioAction('in)') = 'PutIn'\n", "", ""},
      {"doAction(inPrep) = 'Take'\n", "", ""},
  };
  for (const auto& c : cases) {
    for (const bool compiler : {true, false}) {
      Definitions d;
      d.at.line = 34;
      actionline(compiler ? d.tads : d.work, d.take, c.text);
      ASSERT_EQ(d.table.actions.size(), 1u) << c.text;
      EXPECT_EQ(d.table.actions[0].preposition(), compiler ? c.compiler : c.classic) << c.text << compiler;
      EXPECT_EQ(d.table.actions[0].line, 34) << c.text;
    }
  }
  Definitions d;
  d.at.line = 7;
  const long get = newverb(d.work, "getVerb");
  d.at.line = 9;
  std::string header = "replace getVerb: deepverb\n";
  const long again = headertest(d.tads, header.data(), static_cast<long>(header.find(':')));
  EXPECT_EQ(d.table.verbs[static_cast<std::size_t>(get)].line, 7);
  EXPECT_EQ(d.table.verbs[static_cast<std::size_t>(again)].line, 9);
  EXPECT_FALSE(d.table.verbs[static_cast<std::size_t>(get)].live);
}

// A look-up finds the first entry of a name, with that entry's flag and the
// length of the name, whatever the later entries say.
TEST(Verbaction, LookupCarriesTheFirstEntrysFlag) {
  const char* flagged = "ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'\n";
  const char* plain = "ioAction(aboutPrep) = 'AskAbout'\n";
  const struct {
    const char* first;
    const char* second;
    bool disambig;
  } cases[] = {
      {flagged, plain, true},
      {plain, flagged, false},
      {flagged, flagged, true},
  };
  for (const auto& c : cases) {
    Definitions d;
    const long ask = d.verb("askVerb", 0);
    actionline(d.tads, d.take, c.first);
    actionline(d.tads, ask, c.second);
    ASSERT_EQ(d.table.actions.size(), 2u);
    EXPECT_EQ(d.table.actions[1].kind == ActionKind::ioaction_dobj_first, c.second == flagged) << c.first << c.second;
    const ActionIndex::Found found = d.table.actionindex.lookup("AskAbout(actor, dobj)");
    EXPECT_EQ(found.index, 0) << c.first << c.second;
    EXPECT_EQ(found.kind, c.disambig ? ActionKind::ioaction_dobj_first : ActionKind::ioaction) << c.first << c.second;
    EXPECT_EQ(found.length, 8u) << c.first << c.second;
  }
}

// The verb header test of each reading: in the compiler's, a header is an
// object definition, with nothing but blanks and at most "class" or
// "replace" before its identifier on the line as it stands.
TEST(Headertest, Table) {
  const struct {
    const char* line;
    const char* compiler;  // the verb registered, nullptr for none
    const char* classic;
  } cases[] = {
      {"takeVerb: deepverb\n", "takeVerb", "takeVerb"},
      {"  takeVerb : deepverb\n", "takeVerb", "takeVerb"},
      {"\ttakeVerb:\tdeepverb\n", "takeVerb", "\ttakeVerb"},
      {"class fooVerb: deepverb\n", "fooVerb", "fooVerb"},
      {"replace takeVerb: deepverb\n", "takeVerb", "takeVerb"},
      {" class  takeVerb: deepverb\n", "takeVerb", "takeVerb"},
      {"\tclass\ttakeVerb :deepverb\n", "takeVerb", "\tclass\ttakeVerb"},
      {"classtakeVerb: deepverb\n", "classtakeVerb", "classtakeVerb"},
      {"class takeObj: thing\n", nullptr, nullptr},
      {"case takeVerb:\n", nullptr, "takeVerb"},
      {"x ? aVerb : b\n", nullptr, "aVerb"},
      {"class*takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"*takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"replace class takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"Class takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"modify takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"/* c */ takeVerb: deepverb\n", nullptr, "takeVerb"},
      {"\"s\" takeVerb: deepverb\n", nullptr, "takeVerb"},
  };
  for (const auto& c : cases) {
    for (const bool compiler : {true, false}) {
      const char* expected = compiler ? c.compiler : c.classic;
      const char* reading = compiler ? "compiler: " : "classic: ";
      Definitions d;
      std::string line = c.line;
      const long j = static_cast<long>(line.find(':', 1));
      EXPECT_EQ(headertest(compiler ? d.tads : d.work, line.data(), j), expected != nullptr ? 1 : -1)
          << reading << c.line;
      // The scan goes on reading the line: the test writes nothing into it.
      EXPECT_EQ(line, c.line) << reading;
      d.flush();
      ASSERT_EQ(d.table.verbs.size(), expected != nullptr ? 2u : 1u) << reading << c.line;
      if (expected != nullptr) {
        EXPECT_EQ(d.table.verbs[1].name(), expected) << reading << c.line;
        EXPECT_NE(d.list.find(std::string("Define VERB: ") + expected), std::string::npos) << reading << c.line;
      } else {
        EXPECT_EQ(d.list, "") << reading << c.line;
      }
    }
  }
}

}  // namespace
}  // namespace paldrune

namespace paldrune {
namespace {

// A header with "replace" before its identifier discards, in the compiler
// reading, every earlier live verb of its name with its names and actions;
// the new entry comes after all of them, and verbs of other names stay.
TEST(Headertest, ReplaceDiscardsEarlierVerbsOfItsName) {
  for (const bool compiler : {true, false}) {
    Definitions d;
    const long get = d.verb("getVerb", 0);
    const long again = d.verb("takeVerb", 0);
    d.word("take", d.take);
    d.word("get", get);
    d.word("grab", again);
    d.act("Take", ActionKind::doaction, d.take);
    d.act("Get", ActionKind::doaction, get);
    d.act("Grab", ActionKind::ioaction, again);
    std::string line = "replace takeVerb: deepverb\n";
    Checking& with = compiler ? d.tads : d.work;
    EXPECT_EQ(headertest(with, line.data(), static_cast<long>(line.find(':'))), 3);
    ASSERT_EQ(d.table.verbs.size(), 4u);
    const bool kept = !compiler;
    EXPECT_EQ(d.table.verbs[0].live, kept);
    EXPECT_TRUE(d.table.verbs[1].live);
    EXPECT_EQ(d.table.verbs[2].live, kept);
    EXPECT_TRUE(d.table.verbs[3].live);
    EXPECT_EQ(d.table.words[0].live, kept);
    EXPECT_TRUE(d.table.words[1].live);
    EXPECT_EQ(d.table.words[2].live, kept);
    EXPECT_EQ(d.table.actions[0].live, kept);
    EXPECT_TRUE(d.table.actions[1].live);
    EXPECT_EQ(d.table.actions[2].live, kept);
    EXPECT_EQ(d.table.actionindex.lookup("Take(actor)").index, kept ? 0 : -1);
    EXPECT_EQ(d.table.actionindex.lookup("Grab(actor)").index, kept ? 2 : -1);
    EXPECT_EQ(d.table.actionindex.lookup("Get(actor)").index, 1);
  }
}

// "modify" and a verb's identifier go on with the latest live verb of that
// name, or register one when there is none; any other modify line changes
// nothing.
TEST(Modifyverb, Table) {
  const struct {
    const char* text;
    bool modifies;
    long verb;        // the verb being defined after it
    long verbs;       // the verb entries after it
    const char* list;  // what the list file gets
  } cases[] = {
      {"modify takeVerb\n", true, 2, 4, "\nModify VERB: takeVerb                           [ File: ADV.T, Line 12 ]\n"},
      {"modify\t takeVerb; // more\n", true, 2, 4,
       "\nModify VERB: takeVerb                           [ File: ADV.T, Line 12 ]\n"},
      {"modify getVerb\n", true, 1, 4, "\nModify VERB: getVerb                            [ File: ADV.T, Line 12 ]\n"},
      {"modify dropVerb\n", true, 4, 5, "\nDefine VERB: dropVerb                           [ File: ADV.T, Line 12 ]\n"},
      {"modify oldVerb\n", true, 4, 5, "\nDefine VERB: oldVerb                            [ File: ADV.T, Line 12 ]\n"},
      {"modify take_2Verb\n", true, 4, 5, "\nDefine VERB: take_2Verb                         [ File: ADV.T, Line 12 ]\n"},
      {"modify room\n", false, 3, 4, ""},
      {"modify takeVerbs\n", false, 3, 4, ""},
      {"modify\n", false, 3, 4, ""},
      {"modify  \n", false, 3, 4, ""},
      {"modify;takeVerb\n", false, 3, 4, ""},
  };
  for (const auto& c : cases) {
    Definitions d;
    d.verb("getVerb", 0);
    d.verb("takeVerb", 0);
    d.verb("oldVerb", 0);
    d.table.verbs[3].live = false;
    long verb = 3;
    // What the keyword event hands on: the text after "modify".
    EXPECT_EQ(modifyverb(d.tads, verb, c.text + 6), c.modifies) << c.text;
    EXPECT_EQ(verb, c.verb) << c.text;
    EXPECT_EQ(static_cast<long>(d.table.verbs.size()), c.verbs) << c.text;
    d.flush();
    EXPECT_EQ(d.list, c.list) << c.text;
  }
}

// In the compiler reading an action name that the same verb entry already
// has replaces its earlier definition: calls go to the later one, and no
// note is made of it. Between two verbs both stay, with a note.
TEST(Verbaction, RedefinedInTheSameVerb) {
  const struct {
    const char* title;
    bool compiler;
    bool other_verb;
    long found;  // the entry a call of Take finds
    bool first_live;
    bool note;
  } cases[] = {
      {"compiler, same verb", true, false, 1, false, false},
      {"compiler, two verbs", true, true, 0, true, true},
      {"classic, same verb", false, false, 0, true, false},
  };
  for (const auto& c : cases) {
    Definitions d;
    const long get = d.verb("getVerb", 0);
    Checking& with = c.compiler ? d.tads : d.work;
    const long second = c.other_verb ? get : d.take;
    actionline(with, d.take, "doAction = 'Take'\n");
    actionline(with, second, "ioAction(p) = 'Take'\n");
    d.flush();
    EXPECT_EQ(d.table.actions[0].live, c.first_live) << c.title;
    const ActionIndex::Found found = d.table.actionindex.lookup("Take(actor)");
    EXPECT_EQ(found.index, c.found) << c.title;
    EXPECT_EQ(found.kind, c.found == 1 ? ActionKind::ioaction : ActionKind::doaction) << c.title;
    EXPECT_EQ(d.console.find("not unique") != std::string::npos, c.note) << c.title;
  }
}

// A discarded action is no longer the other verb of a shared-action note.
TEST(Verbaction, NoNoteWithADiscardedAction) {
  Definitions d;
  d.act("Take", ActionKind::doaction, d.take);
  d.table.discardverbs("takeVerb");
  const long get = d.verb("getVerb", 0);
  actionline(d.tads, get, "doAction = 'Take'\n");
  d.flush();
  EXPECT_EQ(d.console, "");
  EXPECT_EQ(d.table.actionindex.lookup("Take(actor)").index, 1);
}

}  // namespace
}  // namespace paldrune
