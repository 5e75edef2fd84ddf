// Whole runs of the compiler reading, in-process: what it reads of a game
// that the classic reading misreads.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "report/channel.h"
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

Outcome run(bool compiler, const std::vector<std::string>& defines) {
  ScratchCwd scratch;
  EXPECT_TRUE(scratch.ready());
  std::ofstream(scratch.dir() / "game.t", std::ios::binary) << kGame;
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

}  // namespace
}  // namespace paldrune
