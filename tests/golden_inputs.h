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

// `line` cut at its first `n` spaces: the words before them and the rest of
// the line after the last, as it is. Fewer pieces than n + 1 when the line has
// fewer spaces.
inline std::vector<std::string> cut(const std::string& line, std::size_t n) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  for (std::size_t space; pieces.size() < n && (space = line.find(' ', at)) != std::string::npos; at = space + 1) {
    pieces.push_back(line.substr(at, space - at));
  }
  pieces.push_back(line.substr(at));
  return pieces;
}

// The count that `text` spells in decimal digits, or 0 when it spells none
// (or zero).
inline unsigned long counted(const std::string& text) {
  unsigned long count = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  return error != std::errc() || stop != end ? 0 : count;
}

// Writes `text` at the end of the file `path`, making it when there is none;
// false when that fails.
inline bool append(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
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
//   repeat FILE COUNT TEXT
//     writes TEXT (the rest of the line, as it is) COUNT times at the end of
//     FILE, with no line feed; FILE is made when there is none.
//   after FILE TEXT
//     writes TEXT and a line feed at the end of FILE, which an earlier line
//     has made: a line of its own, or the end of the line that `repeat` began.
//
// Returns "" when all went well, or what was wrong.
inline std::string generate(const std::string& description, const fs::path& work) {
  for (const auto& line : lines(description)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string verb = line.substr(0, line.find(' '));
    if (verb == "chain") {
      const std::vector<std::string> words = cut(line, 4);
      const bool all_words = words.size() == 5 && words[4].find(' ') == std::string::npos &&
                             std::none_of(words.begin(), words.end(), [](const std::string& word) { return word.empty(); });
      if (!all_words) return "cannot read the line: " + line;
      const std::string& count_text = words[3];
      const unsigned long count = counted(count_text);
      if (count == 0) return "bad count in: " + line;
      const auto name = [&](unsigned long n) {
        std::string digits = std::to_string(n);
        if (digits.size() < count_text.size()) digits.insert(0, count_text.size() - digits.size(), '0');
        return words[2] + digits + words[4];
      };
      std::string file = words[1];
      for (unsigned long n = 1; n <= count + 1; ++n) {
        if (!put(work / file, "#include \"" + name(n) + "\"\n")) return "cannot write " + file;
        file = name(n);
      }
    } else if (verb == "before" || verb == "after") {
      const std::vector<std::string> words = cut(line, 2);
      if (words.size() != 3 || words[1].empty()) return "cannot read the line: " + line;
      const std::string& file = words[1];
      if (!fs::is_regular_file(work / file)) return "no file " + file + " for: " + line;
      const bool written = verb == "before" ? put(work / file, words[2] + "\n" + slurp(work / file))
                                            : append(work / file, words[2] + "\n");
      if (!written) return "cannot write " + file;
    } else if (verb == "repeat") {
      const std::vector<std::string> words = cut(line, 3);
      if (words.size() != 4 || words[1].empty() || words[3].empty()) return "cannot read the line: " + line;
      const unsigned long count = counted(words[2]);
      if (count == 0) return "bad count in: " + line;
      std::string text;
      text.reserve(count * words[3].size());
      for (unsigned long n = 0; n < count; ++n) text += words[3];
      if (!append(work / words[1], text)) return "cannot write " + words[1];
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
