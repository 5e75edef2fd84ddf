// The README quotes the example game's output. Each quoted block follows a
// line "<!-- excerpt of examples/expected/FILE -->" and must appear, line for
// line, in that checked-in file, whose bytes the example-game case compares
// with a real run: so the README cannot show output the checker no longer
// gives.
#include <gtest/gtest.h>

#include "slurp.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The text with every CR LF turned into a line feed: the files are DOS text,
// the README is not.
std::string unixlines(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

TEST(Readme, ExcerptsAreTheExampleGamesOutput) {
  const fs::path root = SOURCE_DIR;
  std::istringstream readme(slurp(root / "README.md"));
  const std::string marker = "<!-- excerpt of ";
  std::map<std::string, int> quoted;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind(marker, 0) != 0) continue;
    const std::string file = line.substr(marker.size(), line.find(" -->") - marker.size());
    std::string fence;
    std::getline(readme, fence);
    ASSERT_EQ(fence.rfind("```", 0), 0u) << "no code block after the excerpt mark for " << file;
    std::string block;
    for (std::string l; std::getline(readme, l) && l.rfind("```", 0) != 0;) block += l + "\n";
    // Matched from a line start: the file's first line or one after a line feed.
    const std::string whole = "\n" + unixlines(slurp(root / file));
    EXPECT_NE(whole.find("\n" + block), std::string::npos) << file << " does not hold:\n" << block;
    ++quoted[file];
  }
  for (const char* file : {"examples/expected/stdout", "examples/expected/PALDRUNE.LST",
                           "examples/expected/PALDRUNE.ERR"}) {
    EXPECT_GT(quoted[file], 0) << "the README quotes nothing of " << file;
  }
}

}  // namespace
