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

#include "slurp.h"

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

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string quoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Writes `text` as the whole of the file `path`; false when that fails.
bool put(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

// Writes into `work` the files that a case's `generate` file describes, after
// the files of in/. Blank lines and lines that begin with '#' are skipped;
// the others are one of
//
//   chain FIRST PREFIX COUNT SUFFIX
//     FIRST and the files PREFIX<n>SUFFIX for n = 1 ... COUNT, with n padded
//     with zeros to as many digits as COUNT has; each holds the one line
//     `#include "NEXT"` naming the file after it, and the last names the
//     number COUNT + 1, a file that is not made.
//   before FILE TEXT
//     puts the line TEXT (the rest of the line, as it is) at the start of
//     FILE, which an earlier line has made.
//
// tests/golden/regen reads the same lines the same way. Returns "" when all
// went well, or what was wrong.
std::string generate(const std::string& description, const fs::path& work) {
  for (const auto& line : lines(description)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words;
    std::size_t at = 0;
    while (words.size() < 5 && at <= line.size()) {
      const std::size_t space = std::min(line.find(' ', at), line.size());
      words.push_back(line.substr(at, space - at));
      at = space + 1;
    }
    const bool all_words =
        std::none_of(words.begin(), words.end(), [](const std::string& word) { return word.empty(); });
    if (words[0] == "chain" && words.size() == 5 && at > line.size() && all_words) {
      const std::string& count_text = words[3];
      unsigned count = 0;
      const char* const count_end = count_text.data() + count_text.size();
      const auto [end, error] = std::from_chars(count_text.data(), count_end, count);
      if (error != std::errc() || end != count_end || count == 0) {
        return "bad count in: " + line;
      }
      const auto name = [&](unsigned n) {
        std::string digits = std::to_string(n);
        if (digits.size() < count_text.size()) digits.insert(0, count_text.size() - digits.size(), '0');
        return words[2] + digits + words[4];
      };
      std::string file = words[1];
      for (unsigned n = 1; n <= count + 1; ++n) {
        if (!put(work / file, "#include \"" + name(n) + "\"\n")) return "cannot write " + file;
        file = name(n);
      }
    } else if (words[0] == "before" && words.size() >= 3) {
      const std::string& file = words[1];
      if (!fs::is_regular_file(work / file)) return "no file " + file + " for: " + line;
      const std::size_t text_at = words[0].size() + 1 + file.size() + 1;
      if (!put(work / file, line.substr(text_at) + "\n" + slurp(work / file))) return "cannot write " + file;
    } else {
      return "cannot read the line: " + line;
    }
  }
  return "";
}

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

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesExpectedOutput) {
  const fs::path source = fs::path(GOLDEN_DIR) / GetParam();
  char pattern[] = "/tmp/paldrune-golden-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path work = pattern;
  if (fs::exists(source / "in")) {
    // An in/ that is itself a link is followed, so a case can run a folder
    // kept elsewhere in the tree (the example game); links inside are kept.
    fs::copy(fs::canonical(source / "in"), work, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  if (fs::exists(source / "generate")) {
    const std::string problem = generate(slurp(source / "generate"), work);
    ASSERT_EQ(problem, "") << "in " << (source / "generate");
  }

  std::string command = "cd " + quoted(work.string()) + " && " + quoted(PALDRUNE_BIN);
  for (const auto& arg : lines(slurp(source / "args"))) command += " " + quoted(arg);
  command += " > " + quoted((work / "..console").string()) + " 2>&1";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;

  const fs::path expected = source / "expected";
  EXPECT_EQ(std::to_string(WEXITSTATUS(raw)) + "\n", slurp(expected / "status"));
  const std::string console = slurp(work / "..console");
  const std::string want = slurp(expected / "stdout");
  EXPECT_TRUE(console == want) << "console: " << difference(console, want);
  if (fs::exists(expected / "no-output-files")) {
    EXPECT_FALSE(fs::exists(work / "PALDRUNE.LST"));
    EXPECT_FALSE(fs::exists(work / "PALDRUNE.ERR"));
  } else {
    for (const char* file : {"PALDRUNE.LST", "PALDRUNE.ERR"}) {
      if (fs::is_symlink(work / file)) continue;  // a file the case points elsewhere
      const std::string got = slurp(work / file);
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
