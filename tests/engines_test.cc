// Whole runs that must agree. The two scanning engines are twins: for every
// golden input, every input of the fuzz corpus and a few hundred generated
// games, both hand on the same events for every file, and whole checks with
// each give the same console text, list file, error file and exit status.
// And a run whose findings go out as lines writes the classic run's report
// files and ends with its status, and a run gives the same output whatever
// the count of threads it may use.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "cli/options.h"
#include "report/channel.h"
#include "run/driver.h"
#include "scan/scanner.h"
#include "tests/golden_inputs.h"
#include "tests/recorder.h"
#include "tests/scratch.h"
#include "tests/slurp.h"

namespace paldrune {
namespace {

struct Outcome {
  int status = -1;
  std::string console, list, errors;
  bool operator==(const Outcome&) const = default;
};

// Reads an output file, unless the case made it a link (to /dev/full).
std::string output(const char* name) {
  if (fs::is_symlink(name) || !fs::is_regular_file(name)) return "(none)";
  return slurp(name);
}

// A whole check with `settings` in a scratch folder that holds a copy of
// `files`, a folder, when there is one. The console names the folder as
// @WORK@ (a SARIF log names the working directory).
Outcome checkwith(const Settings& settings, const fs::path& files, const std::vector<std::string>& args) {
  ScratchCwd scratch;
  EXPECT_TRUE(scratch.ready());
  if (fs::exists(files)) fs::copy(fs::canonical(files), scratch.dir(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::string text;
  Outcome o;
  {
    Channel console;
    console.capture(&text);
    o.status = checkgame(args, console, settings);
  }
  const std::string work = fs::current_path().string();
  for (std::size_t at = text.find(work); at != std::string::npos; at = text.find(work, at)) text.replace(at, work.size(), "@WORK@");
  o.console = text;
  o.list = output("PALDRUNE.LST");
  o.errors = output("PALDRUNE.ERR");
  return o;
}

// Where two runs first differ (the two engines', by default), with a little
// of each around it.
std::string difference(const std::string& a, const std::string& b, const char* first = "portable",
                       const char* second = "blockmaps") {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at < 60 ? 0 : at - 60;
  return "at byte " + std::to_string(at) + "\n--- " + first + ":\n" + a.substr(from, 160) + "\n--- " + second + ":\n" +
         b.substr(from, 160);
}

// Two whole checks, `first`'s and `second`'s, end with the same status and
// write the same report files, and the same console unless `console` is
// false; `title` names them.
void expectsame(const Outcome& a, const Outcome& b, const std::string& title, const char* first = "portable",
                const char* second = "blockmaps", bool console = true) {
  EXPECT_EQ(a.status, b.status) << title;
  if (console) {
    EXPECT_TRUE(a.console == b.console) << title << ": console " << difference(a.console, b.console, first, second);
  }
  EXPECT_TRUE(a.list == b.list) << title << ": list file " << difference(a.list, b.list, first, second);
  EXPECT_TRUE(a.errors == b.errors) << title << ": error file " << difference(a.errors, b.errors, first, second);
}

// Both engines on every regular file under `dir`, and on whole checks there
// by the command line `args`.
void compare(const fs::path& dir, const std::vector<std::string>& args, const std::string& title) {
  if (fs::is_directory(dir)) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::canonical(dir))) {
      if (!entry.is_regular_file() || entry.is_symlink()) continue;
      const std::string bytes = slurp(entry.path());
      for (const Rules* rules : {&kClassic, &kCompiler}) {
        const std::string a = bothpasses(bytes, Engine::portable, *rules);
        const std::string b = bothpasses(bytes, Engine::blockmaps, *rules);
        EXPECT_TRUE(a == b) << title << ": events of " << entry.path() << (rules == &kClassic ? "" : " (compiler reading) ")
                            << difference(a, b);
      }
    }
  }
  // The options of the line hold for both runs.
  const CommandLine line = readline(args);
  if (line.action != CommandLine::Action::check) return;
  Settings portable = line.settings, blockmaps = line.settings;
  portable.engine = Engine::portable;
  blockmaps.engine = Engine::blockmaps;
  expectsame(checkwith(portable, dir, line.files), checkwith(blockmaps, dir, line.files), title);
}

// The inputs of a golden case in a scratch folder: its in/ and the files its
// `generate` describes, as the golden test lays them out.
void caseinputs(const fs::path& c, const fs::path& to) { ASSERT_EQ(putinputs(c, to), "") << c; }

// With its findings as lines, a run writes the same report files and ends
// with the same status as the classic run, on every golden input.
TEST(Findings, LinesKeepTheReportsAndTheStatus) {
  for (const auto& c : fs::directory_iterator(GOLDEN_DIR)) {
    if (!c.is_directory()) continue;
    std::vector<std::string> args;
    for (const std::string& arg : lines(slurp(c.path() / "args"))) {
      if (arg != "-f" && arg != "gcc" && arg != "--format=gcc") args.push_back(arg);
    }
    const CommandLine line = readline(args);
    if (line.action != CommandLine::Action::check) continue;
    ScratchCwd inputs;
    ASSERT_TRUE(inputs.ready());
    caseinputs(c.path(), inputs.dir());
    Settings gcc = line.settings;
    gcc.format = Style::gcc;
    const Outcome classic = checkwith(line.settings, inputs.dir(), line.files);
    const Outcome lines = checkwith(gcc, inputs.dir(), line.files);
    expectsame(classic, lines, c.path().filename().string(), "classic", "gcc", false);
  }
}

class Engines : public testing::Test {
 protected:
  void SetUp() override {
    if (!hasengine(Engine::blockmaps)) GTEST_SKIP() << "this build has the portable engine only";
  }
};

TEST_F(Engines, GoldenInputs) {
  for (const auto& c : fs::directory_iterator(GOLDEN_DIR)) {
    if (!c.is_directory()) continue;
    const std::string title = c.path().filename().string();
    const std::vector<std::string> args = lines(slurp(c.path() / "args"));
    ScratchCwd inputs;
    ASSERT_TRUE(inputs.ready());
    caseinputs(c.path(), inputs.dir());
    compare(inputs.dir(), args, title);
  }
}

TEST_F(Engines, FuzzCorpus) {
  for (const auto& entry : fs::directory_iterator(CORPUS_DIR)) {
    ScratchCwd scratch;
    ASSERT_TRUE(scratch.ready());
    fs::copy_file(entry.path(), scratch.dir() / "game.t");
    compare(scratch.dir(), {"game.t"}, entry.path().filename().string());
    compare(scratch.dir(), {"--tads", "game.t"}, entry.path().filename().string() + " (--tads)");
  }
}

#ifdef GENGAME
// Writes the game of the benchmark generator's `seed` and `scale` (and
// `shape`, "" its default) into `dir`, without the files of what it
// expects: false where the generator gives up on them.
bool generated(unsigned seed, double scale, const fs::path& dir, const std::string& shape = "") {
  const std::string command = std::string(GENGAME) + " " + std::to_string(seed) + " " + std::to_string(scale) + " " +
                              dir.string() + (shape.empty() ? "" : " --shape " + shape) + " > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  for (const char* expected : {"STATS.EXPECTED", "COUNTS.EXPECTED"}) fs::remove(dir / expected);
  return true;
}
#endif

// Small games of the benchmark generator, each with its own seed and scale.
// PALDRUNE_ENGINES_SEED picks another set of them. The generator gives up on
// some seeds at a small scale; those are passed over.
TEST_F(Engines, GeneratedGames) {
#ifndef GENGAME
  GTEST_SKIP() << "built without the benchmark generator";
#else
  const char* seed = std::getenv("PALDRUNE_ENGINES_SEED");
  std::mt19937 random(seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 2026u);
  int compared = 0;
  for (int tries = 0; compared < 200 && tries < 400 && !HasFailure(); ++tries) {
    const unsigned gameseed = random();
    const double scale = 0.002 + 0.008 * std::uniform_real_distribution<double>(0, 1)(random);
    ScratchCwd scratch;
    ASSERT_TRUE(scratch.ready());
    if (!generated(gameseed, scale, scratch.dir())) continue;
    compare(scratch.dir(), {"game.t"}, "gengame " + std::to_string(gameseed) + " " + std::to_string(scale));
    ++compared;
  }
  EXPECT_EQ(compared, 200);
#endif
}


// A run gives the same output whatever the count of threads it is told it
// may use: the reading of objects on a thread of its own, the handler
// checks beside the call pass and the call pass's files on threads change
// nothing but the time.
void samewithjobs(const fs::path& dir, Settings settings, const std::vector<std::string>& files, const std::string& title) {
  settings.jobs = 1;
  const Outcome one = checkwith(settings, dir, files);
  for (const long jobs : {2L, 8L}) {
    settings.jobs = jobs;
    expectsame(one, checkwith(settings, dir, files), title + " at -j " + std::to_string(jobs), "-j 1", "more");
  }
}

TEST(Jobs, GoldenInputsInBothReadings) {
  for (const auto& c : fs::directory_iterator(GOLDEN_DIR)) {
    if (!c.is_directory()) continue;
    const CommandLine line = readline(lines(slurp(c.path() / "args")));
    if (line.action != CommandLine::Action::check) continue;
    ScratchCwd inputs;
    ASSERT_TRUE(inputs.ready());
    caseinputs(c.path(), inputs.dir());
    const std::string title = c.path().filename().string();
    samewithjobs(inputs.dir(), line.settings, line.files, title);
    if (line.settings.compiler) continue;
    Settings compiler = line.settings;
    compiler.compiler = true;
    compiler.format = compiler.format == Style::classic ? Style::gcc : compiler.format;
    samewithjobs(inputs.dir(), compiler, line.files, title + " (--tads)");
  }
}

// A game whose objects the reading sees only through its directives (a
// rename by #define, undone by #undef) and across files read in place.
TEST(Jobs, DirectivesAndFilesInOrder) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  ASSERT_TRUE(put(scratch.dir() / "game.t",
                  "#include \"verbs.t\"\n"
                  "#define TAKEIT doTake\n"
                  "box: locked\n  TAKEIT(actor) = { }\n;\n"
                  "#undef TAKEIT\n"
                  "#include \"more.t\"\n"
                  "crate: locked\n  TAKEIT(actor) = { }\n;\n"));
  ASSERT_TRUE(put(scratch.dir() / "verbs.t",
                  "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n"
                  "class locked: object\n  verDoTake(actor) = { \"No. \"; }\n;\n"));
  ASSERT_TRUE(put(scratch.dir() / "more.t", "#define TAKEIT doTake\nbag: locked\n  TAKEIT(actor) = { }\n;\n"));
  Settings settings;
  settings.compiler = true;
  settings.format = Style::gcc;
  settings.jobs = 1;
  // Each TAKEIT is doTake by the #define before it, in the order read.
  const Outcome one = checkwith(settings, scratch.dir(), {"game.t"});
  for (const char* warning : {"game.t:4: warning: doTake never runs on box", "more.t:3: warning: doTake never runs on bag",
                              "game.t:9: warning: doTake never runs on crate"}) {
    EXPECT_NE(one.console.find(warning), std::string::npos) << warning << " in\n" << one.console;
  }
  samewithjobs(scratch.dir(), settings, {"game.t"}, "renames");
}

// The verification pass read on threads, file by file, and put back in the
// reading order: a game whose readings wait for the files they include in
// the middle, with conditionals open across those includes and names that
// the included files define and undefine, includes that read nothing (in a
// false conditional, of a file read already), a file included twice, calls
// right and wrong before and after each include, and suppression comments.
TEST(Jobs, CallPassInPartsAcrossIncludes) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  const std::string verbs =
      "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n"
      "putVerb: deepverb\n  verb = 'put'\n  ioAction(inPrep) = 'PutIn'\n;\n";
  ASSERT_TRUE(put(scratch.dir() / "game.t",
                  "#define EARLY\n"
                  "#include \"verbs.t\"\n"
                  "x: object f = { self.verDoTake(actor); }\n;\n"
                  "#ifdef EARLY\n"
                  "#include \"a.t\"\n"
                  "y: object f = { self.doTake(actor, 3); }  // paldrune: ignore\n;\n"
                  "#endif\n"
                  "#ifdef LATE\n"
                  "z: object f = { self.ioPutIn(actor); }\n;\n"
                  "#else\n"
                  "w: object f = { self.verIoPutIn(actor, dobj); }\n;\n"
                  "#endif\n"
                  "#include \"a.t\"\n"
                  "#include \"b.t\"\n"
                  "v: object f = { self.dotake(actor); }\n;\n"));
  ASSERT_TRUE(put(scratch.dir() / "verbs.t", verbs));
  ASSERT_TRUE(put(scratch.dir() / "a.t",
                  "a1: object f = { self.verDoTake(actor); self.doTake(); }\n;\n"
                  "#undef EARLY\n"
                  "#include \"b.t\"\n"
                  "#ifdef EARLY\n"
                  "a2: object f = { self.verDoPutIn(actor); }\n;\n"
                  "#endif\n"
                  "#ifndef EARLY\n"
                  "#include \"c.t\"\n"
                  "a3: object f = { self.ioPutIn(actor, self); }\n;\n"
                  "#endif\n"));
  ASSERT_TRUE(put(scratch.dir() / "b.t",
                  "#define LATE\n"
                  "b1: object f = { self.doTake(actor) ; self.verDoTake(actor, 2); }\n;\n"
                  "#ifdef NEVER\n"
                  "#include \"nowhere.t\"\n"
                  "#endif\n"
                  "#include \"verbs.t\"\n"
                  "b2: object f = { pass doTake; }\n;\n"));
  ASSERT_TRUE(put(scratch.dir() / "c.t", "c1: object f = { self.verIoPutIn(); }\n;\n#define LATER\n"));
  Settings settings;
  settings.jobs = 1;
  for (const bool compiler : {false, true}) {
    settings.compiler = compiler;
    for (const Style format : {Style::classic, Style::gcc, Style::json}) {
      settings.format = format;
      const std::string title = std::string(compiler ? "--tads" : "classic") + " format " +
                                std::to_string(static_cast<int>(format));
      samewithjobs(scratch.dir(), settings, {"game.t"}, title);
    }
  }
  // The compiler reading reads c.t within a.t's reading, and none of the
  // lines that its conditionals leave out.
  settings.compiler = true;
  settings.format = Style::gcc;
  const Outcome read = checkwith(settings, scratch.dir(), {"game.t"});
  EXPECT_NE(read.console.find("c.t:1:"), std::string::npos) << read.console;
  EXPECT_EQ(read.console.find("a.t:5:"), std::string::npos) << read.console;
  // LATE, defined by b.t within a.t, holds after a.t in game.t.
  EXPECT_NE(read.console.find("game.t:11:"), std::string::npos) << read.console;
  EXPECT_EQ(read.console.find("game.t:14:"), std::string::npos) << read.console;
}

TEST(Jobs, GeneratedGames) {
#ifndef GENGAME
  GTEST_SKIP() << "built without the benchmark generator";
#else
  std::mt19937 random(2027u);
  int compared = 0;
  for (int tries = 0; compared < 12 && tries < 40 && !HasFailure(); ++tries) {
    const unsigned gameseed = random();
    // Games of a few hundred kilobytes, in batches of the reading of objects.
    const double scale = 0.01 + 0.02 * std::uniform_real_distribution<double>(0, 1)(random);
    ScratchCwd scratch;
    ASSERT_TRUE(scratch.ready());
    if (!generated(gameseed, scale, scratch.dir(), compared % 2 == 0 ? "real" : "")) continue;
    Settings settings;
    for (const bool compiler : {true, false}) {
      settings.compiler = compiler;
      for (const Style format : {Style::classic, Style::gcc, Style::json}) {
        settings.format = format;
        samewithjobs(scratch.dir(), settings, {"game.t"},
                     "gengame " + std::to_string(gameseed) + " " + std::to_string(scale) + (compiler ? " --tads" : "") +
                         " format " + std::to_string(static_cast<int>(format)));
      }
    }
    ++compared;
  }
  EXPECT_GE(compared, 6);
#endif
}

}  // namespace
}  // namespace paldrune
