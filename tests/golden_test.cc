// Runs every case folder under tests/golden: the files of in/ are copied to a
// fresh working directory, the checker runs there with the arguments of
// `args` (one a line), and its console text, list file, error file and exit
// status are compared byte for byte with expected/. A case whose input is a
// long run of near-alike files describes them in a `generate` file instead,
// and they are written into the working directory before the run. The
// README in tests/golden tells how to add a case; tests/golden/regen writes
// a case's expected/ the way this test runs it.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/golden_inputs.h"
#include "tests/slurp.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

  // The console is opened before the limits are put on: a shell may need
  // descriptors of its own to redirect. Descriptors 3 to 9 that the test
  // itself may have been given are closed, so that "files N" leaves the run
  // the N descriptors from 0 up.
  std::string command = "cd " + shellquoted(work.string()) + " && (exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- && " +
                        limited + "exec " + checker();
  for (const auto& arg : paldrune::lines(slurp(source / "args"))) command += " " + shellquoted(arg);
  // Standard error goes with the console, or apart where the case says so.
  const bool apart = fs::exists(source / "stderr-apart");
  command += ") > " + shellquoted((work / "..console").string()) +
             (apart ? " 2> " + shellquoted((work / "..stderr").string()) : std::string(" 2>&1"));
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;

  const fs::path expected = source / "expected";
  EXPECT_EQ(std::to_string(WEXITSTATUS(raw)) + "\n", slurp(expected / "status"));
  const std::string console = withwork(slurp(work / "..console"), work);
  const std::string want = slurp(expected / "stdout");
  EXPECT_TRUE(console == want) << "console: " << difference(console, want);
  if (apart) {
    const std::string errors = withwork(slurp(work / "..stderr"), work);
    const std::string wanted = slurp(expected / "stderr");
    EXPECT_TRUE(errors == wanted) << "standard error: " << difference(errors, wanted);
  }
  // The output files are looked for in the folder that `output-dir` names.
  const fs::path outputs =
      fs::exists(source / "output-dir") ? work / paldrune::lines(slurp(source / "output-dir")).at(0) : work;
  if (fs::exists(expected / "no-output-files")) {
    EXPECT_FALSE(fs::exists(outputs / "PALDRUNE.LST"));
    EXPECT_FALSE(fs::exists(outputs / "PALDRUNE.ERR"));
  } else {
    for (const char* file : {"PALDRUNE.LST", "PALDRUNE.ERR"}) {
      if (fs::is_symlink(outputs / file)) continue;  // a file the case points elsewhere
      const std::string got = slurp(outputs / file);
      const std::string wanted = slurp(expected / file);
      EXPECT_TRUE(got == wanted) << file << ": " << difference(got, wanted);
    }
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

}  // namespace
