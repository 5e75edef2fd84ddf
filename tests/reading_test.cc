// Whole runs of the compiler reading, in-process: what it reads of a game
// that the classic reading misreads.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "report/channel.h"
#include "run/driver.h"
#include "tests/scratch.h"
#include "tests/slurp.h"

namespace paldrune {
namespace {

// Tabs, a debugging part behind #ifdef with an include of a file that is
// not there, a method named like a call, and one call with a wrong count.
constexpr const char* kGame =
    "takeVerb: deepverb\n"
    "\tverb = 'take'\n"
    "\tdoAction = 'Take'\n"
    ";\n"
    "#ifdef __DEBUG\n"
    "debugVerb: deepverb\n"
    "  verb = \"debug\"\n"
    ";\n"
    "#include <wizard.t>\n"
    "#endif\n"
    "box: item\n"
    "\tverDoTake(actor) = { }\n"
    "\tdoTake(actor, x) = { undoTake(); }\n"
    ";\n";

struct Outcome {
  int status;
  std::string console, list, errors;
};

Outcome run(bool compiler, const std::vector<std::string>& defines, const char* game = kGame) {
  ScratchCwd scratch;
  EXPECT_TRUE(scratch.ready());
  std::ofstream(scratch.dir() / "game.t", std::ios::binary) << game;
  Settings settings;
  settings.compiler = compiler;
  settings.defines = defines;
  Outcome o;
  {
    Channel console;
    console.capture(&o.console);
    o.status = checkgame({"game.t"}, console, settings);
  }
  o.list = slurp(scratch.dir() / "PALDRUNE.LST");
  o.errors = slurp(scratch.dir() / "PALDRUNE.ERR");
  return o;
}

TEST(CompilerReading, TabsConditionalsAndWholeWords) {
  const Outcome o = run(true, {});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.list,
            "\r\nDefine VERB: takeVerb                           [ File: GAME.T, Line 1 ]\r\n"
            "verb = 'take'\r\ndoAction = 'Take'\r\n");
  EXPECT_EQ(o.errors, "Too many arguments in takeVerb call [ Line 13, in GAME.T ]: \r\ndoTake(actor, x) = { undoTake(); }\r\n\r\n");
  EXPECT_NE(o.console.find("Verified       GAME.T, Line    12: verDoTake(actor)\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("   Total Verb Calls    = 2.\n"), std::string::npos) << o.console;

  // The classic reading sees no definition behind the tabs, reads the
  // debugging part and stops at the include.
  const Outcome classic = run(false, {});
  EXPECT_EQ(classic.status, 1);
  EXPECT_NE(classic.console.find("Couldn't open file for input: WIZARD.T\n"), std::string::npos);
}

TEST(CompilerReading, DefinedNamesOpenTheirParts) {
  const Outcome o = run(true, {"__DEBUG"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.console.find("Couldn't open file for input: WIZARD.T\n"), std::string::npos) << o.console;
  EXPECT_NE(o.list.find("Define VERB: debugVerb"), std::string::npos);
}

// A library verb replaced, another modified, with its names and its action
// method replaced and an action given twice; then verbs that use the
// discarded names. Indented by spaces, so that the classic reading reads the
// definitions too.
constexpr const char* kReplacing =
    "takeVerb: deepverb\n"
    "  verb = 'take' 'get'\n"
    "  doAction = 'Take'\n"
    ";\n"
    "sleepVerb: deepverb\n"
    "  verb = 'sleep'\n"
    "  action(actor) = { }\n"
    ";\n"
    "replace takeVerb: deepverb\n"
    "  verb = 'take' 'grab'\n"
    "  ioAction(withPrep) = 'Take'\n"
    ";\n"
    "modify sleepVerb\n"
    "  replace verb = 'doze'\n"
    "  replace  replace\taction(actor) = { }\n"
    "  doAction = 'Sleep'\n"
    "  doAction = 'Sleep'\n"
    ";\n"
    "napVerb: deepverb\n"
    "  verb = 'sleep' 'doze' 'get'\n"
    ";\n"
    "modify waitVerb\n"
    "  verb = 'wait'\n"
    ";\n"
    "box: item\n"
    "  verIoTake(actor) = { }\n"
    "  ioTake(actor, dobj) = { }\n"
    "  verDoSleep(actor) = { }\n"
    ";\n";

TEST(CompilerReading, ReplaceAndModify) {
  const Outcome o = run(true, {}, kReplacing);
  EXPECT_EQ(o.list,
            "\r\nDefine VERB: takeVerb                           [ File: GAME.T, Line 1 ]\r\n"
            "verb = 'take' 'get'\r\ndoAction = 'Take'\r\n"
            "\r\nDefine VERB: sleepVerb                          [ File: GAME.T, Line 5 ]\r\n"
            "verb = 'sleep'\r\naction(actor) = { }\r\n"
            "\r\nDefine VERB: takeVerb                           [ File: GAME.T, Line 9 ]\r\n"
            "verb = 'take' 'grab'\r\nioAction(withPrep) = 'Take'\r\n"
            "\r\nModify VERB: sleepVerb                          [ File: GAME.T, Line 13 ]\r\n"
            "verb = 'doze'\r\naction(actor) = { }\r\ndoAction = 'Sleep'\r\ndoAction = 'Sleep'\r\n"
            "\r\nDefine VERB: napVerb                            [ File: GAME.T, Line 19 ]\r\n"
            "verb = 'sleep' 'doze' 'get'\r\n"
            "\r\nDefine VERB: waitVerb                           [ File: GAME.T, Line 22 ]\r\n"
            "verb = 'wait'\r\n");
  // Only 'doze' is shared by two live verbs; the calls of Take go to the
  // replacing ioAction.
  EXPECT_EQ(o.console.find("\"take\" not unique"), std::string::npos) << o.console;
  EXPECT_EQ(o.console.find("\"get\" not unique"), std::string::npos) << o.console;
  EXPECT_EQ(o.console.find("\"sleep\" not unique"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("ERROR: Verb Name \"doze\" not unique. [ sleepVerb and napVerb ]\n"), std::string::npos)
      << o.console;
  EXPECT_EQ(o.console.find("Verb Action 'Sleep' not unique"), std::string::npos) << o.console;
  EXPECT_EQ(o.console.find("Verb Action 'Take' not unique"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("Verified       GAME.T, Line    26: verIoTake(actor)\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("Verified       GAME.T, Line    27: ioTake(actor, dobj)\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("Verified       GAME.T, Line    28: verDoSleep(actor)\n"), std::string::npos) << o.console;
  // Entries are counted, the discarded ones too; names and actions as read.
  EXPECT_NE(o.console.find("   Total Verbs found   = 5.\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("   Total Verb Names    = 10.\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("   Total Verb Actions  = 6.\n"), std::string::npos) << o.console;
  EXPECT_NE(o.console.find("   Total Verb Calls    = 3.\n"), std::string::npos) << o.console;
  EXPECT_EQ(o.errors.find("Take"), std::string::npos) << o.errors;

  // The classic reading keeps both takeVerbs, the modify line and its
  // replace lines are nothing to it, and the first Take, a doAction, is the
  // target of a verIo call.
  const Outcome classic = run(false, {}, kReplacing);
  EXPECT_NE(classic.console.find("\"take\" not unique"), std::string::npos) << classic.console;
  EXPECT_EQ(classic.list.find("Modify VERB"), std::string::npos) << classic.list;
  EXPECT_NE(classic.errors.find("verIoTake(actor)"), std::string::npos) << classic.errors;
}

}  // namespace
}  // namespace paldrune
