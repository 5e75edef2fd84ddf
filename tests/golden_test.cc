// Runs every case folder under tests/golden: the files of in/ are copied to a
// fresh working directory, the checker runs there with the arguments of
// `args` (one a line), and its console text, list file, error file and exit
// status are compared byte for byte with expected/. A case whose input is a
// long run of near-alike files, or one too long to keep, describes them in a
// `generate` file instead, and they are written into the working directory
// before the run. With PALDRUNE_GOLDEN_UPDATE=1 in the environment, each case
// writes its expected/ from the run in place of comparing (a new case's, or
// an old one's after a change of the checker). The README in tests/golden
// tells how to add a case.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/golden_inputs.h"
#include "tests/slurp.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using paldrune::shellquoted;

std::vector<std::string> cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Where two texts first differ, with a little of each around it.
std::string difference(const std::string& got, const std::string& want) {
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  return "first difference at byte " + std::to_string(at) + "\n--- got:\n" + got.substr(from, 120) +
         "\n--- expected:\n" + want.substr(from, 120);
}

// Below this many descriptors a run may use them all up: such a case is
// about running out of them. The sanitizers' runtime, which needs
// descriptors of its own for some of its checks, reports errors that are
// none there.
constexpr long kFewDescriptors = 32;

// The shell commands that put the limits of a case's `limits` file on its
// run: "files N" allows N open descriptors, "memory MIB" that much address
// space, except in a build with the sanitizers, whose shadow memory alone is
// more than any such limit. `skip` is set for a case that a build with the
// sanitizers cannot run (fewer than kFewDescriptors files).
std::string limits(const fs::path& source, bool& skip) {
  skip = false;
  if (!fs::exists(source / "limits")) return "";
  std::string out;
  for (const auto& line : paldrune::lines(slurp(source / "limits"))) {
    const std::size_t space = line.find(' ');
    const std::string what = line.substr(0, space);
    const long n = space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
    EXPECT_GT(n, 0) << "in " << (source / "limits") << ": " << line;
    if (what == "files") {
      out += "ulimit -n " + std::to_string(n) + " && ";
#ifdef PALDRUNE_SANITIZED
      if (n < kFewDescriptors) skip = true;
#endif
    } else if (what == "memory") {
#ifndef PALDRUNE_SANITIZED
      // macOS has no address-space limit: the run goes on without it.
      out += "{ ulimit -v " + std::to_string(n * 1024) + " 2>/dev/null || true; } && ";
#endif
    } else {
      ADD_FAILURE() << "in " << (source / "limits") << ": " << line;
    }
  }
  return out;
}

// `text` with every mention of the run's working folder, `work`, made
// "@WORK@", so that an output that names it (a SARIF log) is the same in
// every run.
std::string withwork(std::string text, const fs::path& work) {
  // Under wine the folder is Z:/tmp/..., whose file: URI has one slash more.
  for (const std::string& path : {"/Z:" + work.string(), "Z:" + work.string(), work.string()}) {
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at)) {
      text.replace(at, path.size(), "@WORK@");
      at += 6;
    }
  }
  return text;
}

// The checker that the cases run: the one built beside the tests, or the one
// that PALDRUNE_BIN names, through the program that PALDRUNE_EMULATOR names
// when it is set (wine, for a Windows build), as a shell command.
std::string checker() {
  const char* bin = std::getenv("PALDRUNE_BIN");
  const char* emulator = std::getenv("PALDRUNE_EMULATOR");
  std::string command = shellquoted(bin != nullptr && *bin != '\0' ? bin : PALDRUNE_BIN);
  if (emulator != nullptr && *emulator != '\0') command = shellquoted(emulator) + " " + command;
  return command;
}

bool emulated() {
  const char* emulator = std::getenv("PALDRUNE_EMULATOR");
  return emulator != nullptr && *emulator != '\0';
}

// Why a case cannot run under an emulator of another system, or "": a case
// about running out of descriptors needs ulimit, which the emulator's
// system does not have (a case whose limits only keep a long run in bounds
// runs without them), and a link to a device (/dev/full, /dev/stdin) leads
// nowhere on that system.
std::string foreign(const fs::path& source) {
  if (fs::exists(source / "limits")) {
    for (const auto& line : paldrune::lines(slurp(source / "limits"))) {
      if (line.rfind("files ", 0) == 0 && std::atol(line.c_str() + 6) < kFewDescriptors) {
        return "it runs out of descriptors under ulimit -n, which Windows has not";
      }
    }
  }
  const fs::path in = source / "in";
  std::error_code error;
  for (fs::recursive_directory_iterator it(in, error), end; !error && it != end; it.increment(error)) {
    if (it->is_symlink() && fs::read_symlink(it->path()).string().rfind("/dev/", 0) == 0) {
      return "its input links to a device, " + fs::read_symlink(it->path()).string();
    }
  }
  return "";
}

// The system that the case is about, from its `system` file: "windows" for a
// case that only the Windows program shows (a backslash that separates
// folders), "posix" for one that only a POSIX program does; "" for any. The
// program under test is the Windows one when it runs under an emulator.
std::string ownsystem(const fs::path& source) {
  if (!fs::exists(source / "system")) return "";
  const auto lines = paldrune::lines(slurp(source / "system"));
  const std::string system = lines.empty() ? std::string() : lines[0];
  EXPECT_TRUE(system == "windows" || system == "posix") << "in " << (source / "system") << ": " << system;
  return system;
}

// Whether the cases write their expected/ from the run (PALDRUNE_GOLDEN_UPDATE=1)
// in place of comparing with it.
bool updating() {
  const char* update = std::getenv("PALDRUNE_GOLDEN_UPDATE");
  return update != nullptr && std::string(update) == "1";
}

// What a run of a case gave, as expected/ holds it: the console (@WORK@ for
// the working folder), standard error apart where the case keeps it apart,
// the exit status, and where the two output files were to be written.
struct Outcome {
  int status = 0;
  std::string console;
  bool apart = false;
  std::string errors;
  fs::path outputs;
  std::vector<std::string> also;  // the other files of the output folder compared
};

constexpr const char* kOutputFiles[] = {"PALDRUNE.LST", "PALDRUNE.ERR"};

// The output files are compared unless in/ holds one as a link (such as
// PALDRUNE.ERR -> /dev/full): a file the case points elsewhere.
bool pointed_elsewhere(const Outcome& run, const char* file) { return fs::is_symlink(run.outputs / file); }

// Neither output file made: a run that must make none (usage, --help).
bool made_none(const Outcome& run) {
  return std::none_of(std::begin(kOutputFiles), std::end(kOutputFiles),
                      [&](const char* file) { return fs::exists(run.outputs / file); });
}

// The file `file` of the run's output folder holds what expected/ holds.
void samefile(const fs::path& expected, const Outcome& run, const std::string& file) {
  const std::string got = slurp(run.outputs / file);
  const std::string wanted = slurp(expected / file);
  EXPECT_TRUE(got == wanted) << file << ": " << difference(got, wanted);
}

void compare(const fs::path& expected, const Outcome& run) {
  EXPECT_EQ(std::to_string(run.status) + "\n", slurp(expected / "status"));
  for (const std::string& file : run.also) {
    EXPECT_TRUE(fs::exists(run.outputs / file)) << file << " was not written";
    samefile(expected, run, file);
  }
  const std::string want = slurp(expected / "stdout");
  EXPECT_TRUE(run.console == want) << "console: " << difference(run.console, want);
  if (run.apart) {
    const std::string wanted = slurp(expected / "stderr");
    EXPECT_TRUE(run.errors == wanted) << "standard error: " << difference(run.errors, wanted);
  }
  if (fs::exists(expected / "no-output-files")) {
    for (const char* file : kOutputFiles) EXPECT_FALSE(fs::exists(run.outputs / file)) << file;
    return;
  }
  for (const char* file : kOutputFiles) {
    if (!pointed_elsewhere(run, file)) samefile(expected, run, file);
  }
}

// Makes the file `name` of expected/ hold `text`, writing only a file that
// changes, and says so.
void renew(const fs::path& expected, const char* name, const std::string& text) {
  const fs::path path = expected / name;
  if (fs::exists(path) && slurp(path) == text) return;
  ASSERT_TRUE(paldrune::put(path, text)) << "cannot write " << path;
  std::printf("golden: wrote %s\n", path.string().c_str());
}

void drop(const fs::path& expected, const char* name) {
  if (fs::remove(expected / name)) std::printf("golden: removed %s\n", (expected / name).string().c_str());
}

// Writes expected/ from the run, as compare() reads it: what it does not
// compare (a file that in/ points elsewhere) it leaves as it is.
void update(const fs::path& expected, const Outcome& run) {
  // A run that a signal ended (the shell's status 128 + N) is no output to keep.
  ASSERT_LE(run.status, 128) << "the run ended with status " << run.status << "; expected/ left as it was";
  fs::create_directories(expected);
  renew(expected, "status", std::to_string(run.status) + "\n");
  renew(expected, "stdout", run.console);
  for (const std::string& file : run.also) renew(expected, file.c_str(), slurp(run.outputs / file));
  if (run.apart) {
    renew(expected, "stderr", run.errors);
  } else {
    drop(expected, "stderr");
  }
  if (made_none(run)) {
    for (const char* file : kOutputFiles) drop(expected, file);
    renew(expected, "no-output-files", "");
    return;
  }
  drop(expected, "no-output-files");
  for (const char* file : kOutputFiles) {
    if (!pointed_elsewhere(run, file)) renew(expected, file, slurp(run.outputs / file));
  }
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesExpectedOutput) {
  const fs::path source = fs::path(GOLDEN_DIR) / GetParam();
  const std::string system = ownsystem(source);
  if (!system.empty() && system != (emulated() ? "windows" : "posix")) {
    GTEST_SKIP() << "the case is about " << (system == "windows" ? "Windows" : "POSIX") << " (its system file)";
  }
  bool skip = false;
  const std::string limited = emulated() ? std::string() : limits(source, skip);
  if (skip) GTEST_SKIP() << "a run out of descriptors, which the sanitizers' own checks need";
  if (emulated()) {
    const std::string why = foreign(source);
    if (!why.empty()) GTEST_SKIP() << why;
  }
  // A link to a device this system has not (/dev/full on macOS).
  std::error_code linkerror;
  for (fs::recursive_directory_iterator it(source / "in", linkerror), end; !linkerror && it != end; it.increment(linkerror)) {
    if (!it->is_symlink()) continue;
    const fs::path target = fs::read_symlink(it->path());
    if (target.string().rfind("/dev/", 0) == 0 && !fs::exists(target)) GTEST_SKIP() << "no " << target << " here";
  }
  char pattern[] = "/tmp/paldrune-golden-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path work = pattern;
  ASSERT_EQ(paldrune::putinputs(source, work), "");

  // A case of project files starts where its `project` file says, below a
  // `.git` that ends their search; every other reads none, whatever lies
  // above the working folder.
  const bool project = fs::exists(source / "project");
  fs::path start = work;
  if (project) {
    const auto lines = paldrune::lines(slurp(source / "project"));
    if (!lines.empty() && !lines[0].empty()) start = work / lines[0];
    fs::create_directories(work / ".git");
  }

  // The console is opened before the limits are put on: a shell may need
  // descriptors of its own to redirect. Descriptors 3 to 9 that the test
  // itself may have been given are closed, so that "files N" leaves the run
  // the N descriptors from 0 up.
  std::string command = "cd " + shellquoted(start.string()) + " && (exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- && " +
                        limited + (project ? "" : "PALDRUNE_NO_CONFIG=1 ") + "exec " + checker();
  for (const auto& arg : paldrune::lines(slurp(source / "args"))) command += " " + shellquoted(arg);
  // Standard error goes with the console, or apart where the case says so.
  Outcome run;
  run.apart = fs::exists(source / "stderr-apart");
  command += ") > " + shellquoted((work / "..console").string()) +
             (run.apart ? " 2> " + shellquoted((work / "..stderr").string()) : std::string(" 2>&1"));
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;
  run.status = WEXITSTATUS(raw);
  run.console = withwork(slurp(work / "..console"), work);
  if (run.apart) run.errors = withwork(slurp(work / "..stderr"), work);
  // The output files are looked for in the folder that `output-dir` names.
  run.outputs = fs::exists(source / "output-dir") ? work / paldrune::lines(slurp(source / "output-dir")).at(0) : work;
  if (fs::exists(source / "also")) run.also = paldrune::lines(slurp(source / "also"));

  if (updating()) {
    update(source / "expected", run);
  } else {
    compare(source / "expected", run);
  }
  if (!HasFailure()) fs::remove_all(work);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);
INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });


// A fresh folder under /tmp, gone with the object.
struct Scratch {
  fs::path dir;
  Scratch() {
    char pattern[] = "/tmp/paldrune-golden-tool-XXXXXX";
    if (mkdtemp(pattern) != nullptr) dir = pattern;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code error;
    if (!dir.empty()) fs::remove_all(dir, error);
  }
};

// What `generate` writes: each description against the files it must make,
// or the complaint it must give.
TEST(Generate, WritesTheDescribedFilesOrSaysWhatIsWrong) {
  struct Case {
    const char* description;
    std::vector<std::pair<std::string, std::string>> files;
    std::string problem;
  };
  const std::vector<Case> table = {
      {"chain a.t p 2 .t\n", {{"a.t", "#include \"p1.t\"\n"}, {"p1.t", "#include \"p2.t\"\n"}, {"p2.t", "#include \"p3.t\"\n"}}, ""},
      {"chain a.t p 02 .t\nbefore p01.t // top\n", {{"p01.t", "// top\n#include \"p02.t\"\n"}}, ""},
      // repeat writes no line feed; after ends the line that repeat began.
      {"repeat g.t 3 ab\nafter g.t end\nafter g.t next\n", {{"g.t", "abababend\nnext\n"}}, ""},
      {"repeat g.t 2 \" x\nrepeat g.t 1 hide: v\n", {{"g.t", "\" x\" xhide: v"}}, ""},
      {"# a comment\n\nrepeat g.t 1 x\nbefore g.t top\n", {{"g.t", "top\nx"}}, ""},
      {"chain a.t p 0 .t\n", {}, "bad count in: chain a.t p 0 .t"},
      {"chain a.t p 3\n", {}, "cannot read the line: chain a.t p 3"},
      {"repeat g.t 0 x\n", {}, "bad count in: repeat g.t 0 x"},
      {"repeat g.t 2x x\n", {}, "bad count in: repeat g.t 2x x"},
      {"repeat g.t 2\n", {}, "cannot read the line: repeat g.t 2"},
      {"after g.t x\n", {}, "no file g.t for: after g.t x"},
      {"before g.t x\n", {}, "no file g.t for: before g.t x"},
      {"append g.t x\n", {}, "cannot read the line: append g.t x"},
  };
  for (const Case& c : table) {
    Scratch work;
    ASSERT_FALSE(work.dir.empty());
    EXPECT_EQ(paldrune::generate(c.description, work.dir), c.problem) << c.description;
    for (const auto& [name, text] : c.files) EXPECT_EQ(slurp(work.dir / name), text) << c.description << name;
  }
}

// The update mode writes what the comparison then takes as equal, by the same
// rules: stale files of expected/ go, a file that in/ points elsewhere stays.
TEST(GoldenUpdate, WritesWhatTheComparisonReads) {
  struct Case {
    const char* title;
    bool apart;
    std::vector<std::string> made;     // the output files the run made
    std::vector<std::string> written;  // the files expected/ holds after
  };
  const std::vector<Case> table = {
      {"both output files", false, {"PALDRUNE.LST", "PALDRUNE.ERR"}, {"PALDRUNE.ERR", "PALDRUNE.LST", "status", "stdout"}},
      {"one output file", false, {"PALDRUNE.LST"}, {"PALDRUNE.ERR", "PALDRUNE.LST", "status", "stdout"}},
      {"standard error apart", true, {"PALDRUNE.LST", "PALDRUNE.ERR"},
       {"PALDRUNE.ERR", "PALDRUNE.LST", "status", "stderr", "stdout"}},
      {"no output file", false, {}, {"no-output-files", "status", "stdout"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.title);
    Scratch outputs, expected;
    ASSERT_FALSE(outputs.dir.empty() || expected.dir.empty());
    // An expected/ of a run before: every file of every kind, all stale.
    for (const char* name : {"status", "stdout", "stderr", "PALDRUNE.LST", "PALDRUNE.ERR", "no-output-files"}) {
      ASSERT_TRUE(paldrune::put(expected.dir / name, "stale\n"));
    }
    for (const std::string& name : c.made) ASSERT_TRUE(paldrune::put(outputs.dir / name, name + " of the run\n"));
    Outcome run;
    run.status = 2;
    run.console = "console\n";
    run.apart = c.apart;
    run.errors = "errors\n";
    run.outputs = outputs.dir;
    update(expected.dir, run);
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(expected.dir)) written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(slurp(expected.dir / "status"), "2\n");
    EXPECT_EQ(slurp(expected.dir / "no-output-files"), "");
    compare(expected.dir, run);
  }
}

TEST(GoldenUpdate, LeavesAFileThatInputsPointElsewhere) {
  Scratch outputs, expected;
  ASSERT_FALSE(outputs.dir.empty() || expected.dir.empty());
  ASSERT_TRUE(paldrune::put(outputs.dir / "PALDRUNE.LST", "list\n"));
  fs::create_symlink("/dev/null", outputs.dir / "PALDRUNE.ERR");
  ASSERT_TRUE(paldrune::put(expected.dir / "PALDRUNE.ERR", "kept by hand\n"));
  Outcome run;
  run.outputs = outputs.dir;
  update(expected.dir, run);
  EXPECT_EQ(slurp(expected.dir / "PALDRUNE.ERR"), "kept by hand\n");
  EXPECT_EQ(slurp(expected.dir / "PALDRUNE.LST"), "list\n");
  compare(expected.dir, run);
}

}  // namespace
