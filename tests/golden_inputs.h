// The inputs of golden cases: the lines of an args file, and the files that
// a case's `generate` file describes.
#ifndef PALDRUNE_TESTS_GOLDEN_INPUTS_H
#define PALDRUNE_TESTS_GOLDEN_INPUTS_H

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/slurp.h"

namespace paldrune {

namespace fs = std::filesystem;

// The lines of `text`, without their line feeds.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Writes `text` as the whole of the file `path`; false when that fails.
inline bool put(const fs::path& path, const std::string& text) {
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
inline std::string generate(const std::string& description, const fs::path& work) {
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

// Puts the input files of the case folder `source` into `work`: its in/ (an
// in/ that is itself a link is followed, so a case can run a folder kept
// elsewhere in the tree; links inside are kept) and the files its `generate`
// describes. Returns "" when all went well, or what was wrong.
inline std::string putinputs(const fs::path& source, const fs::path& work) {
  if (fs::exists(source / "in")) {
    fs::copy(fs::canonical(source / "in"), work, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  if (!fs::exists(source / "generate")) return "";
  const std::string problem = generate(slurp(source / "generate"), work);
  return problem.empty() ? "" : "in " + (source / "generate").string() + ": " + problem;
}

// `word` quoted for the shell.
inline std::string shellquoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace paldrune

#endif
