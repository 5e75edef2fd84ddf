// The README quotes the example game's output. Each quoted block follows a
// line "<!-- excerpt of examples/expected/FILE -->" and must appear, line for
// line, in that checked-in file, whose bytes the example-game case compares
// with a real run: so the README cannot show output the checker no longer
// gives.
#include <gtest/gtest.h>

#include "report/kinds.h"
#include "slurp.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The cells of a table row "| a | b | c |", each without its blanks and
// the backquotes around it; none for a line that is no row.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  if (line.rfind("| ", 0) != 0) return out;
  std::size_t at = 1;
  for (std::size_t bar; (bar = line.find(" |", at)) != std::string::npos; at = bar + 2) {
    std::string cell = line.substr(at + 1, bar - at - 1);
    if (cell.size() >= 2 && cell.front() == '`' && cell.find('`', 1) == cell.size() - 1) {
      cell = cell.substr(1, cell.size() - 2);
    }
    out.push_back(cell);
  }
  return out;
}

bool wordchar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Takes `part` off the front of `text`.
bool take(std::string_view& text, std::string_view part) {
  if (!text.starts_with(part)) return false;
  text.remove_prefix(part.size());
  return true;
}

// Takes a name (of a verb or an action) off the front of `text`.
bool takename(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && wordchar(text[n])) ++n;
  text.remove_prefix(n);
  return n != 0;
}

// Whether `record` is a first part of `part` with some names filled in, as
// the error file shows it before the place (without the closing blank).
bool showsfirstpart(std::string_view record, const paldrune::FirstPart& part) {
  const std::string_view after = part.after.substr(0, part.after.size() - 1);
  if (!part.named.empty() && !(take(record, part.named) && takename(record))) return false;
  return take(record, part.before) && takename(record) && take(record, after) && record.empty();
}

// The README's table of codes is the table of kinds: the same codes in the
// same order, each with its record number (null for none), and a record's
// first part as the error file writes it.
TEST(Readme, TableOfCodesIsTheKindsTable) {
  const fs::path root = SOURCE_DIR;
  std::istringstream readme(slurp(root / "README.md"));
  const std::string header = "| `code` | `kind` | The error record begins";
  std::string line;
  while (std::getline(readme, line) && line.rfind(header, 0) != 0) {
  }
  ASSERT_TRUE(readme) << "no table of codes in the README";
  std::getline(readme, line);  // |---|---|---|
  std::vector<std::vector<std::string>> rows;
  while (std::getline(readme, line) && !cells(line).empty()) rows.push_back(cells(line));
  std::size_t r = 0;
  for (const paldrune::KindRow& kind : paldrune::kKinds) {
    if (kind.code.empty()) continue;  // none, the kind of no kind
    SCOPED_TRACE(kind.code);
    ASSERT_LT(r, rows.size()) << "the README's table lacks a row";
    const std::vector<std::string>& row = rows[r++];
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0], kind.code);
    EXPECT_EQ(row[1], kind.record != 0 ? std::to_string(kind.record) : "null");
    if (kind.record != 0) {
      EXPECT_TRUE(showsfirstpart(row[2], kind.first)) << row[2];
    }
  }
  EXPECT_EQ(r, rows.size()) << "the README's table has a row of no kind";
}

}  // namespace

// The man page's CODES section is the table of kinds: every code, in order,
// with its one-line description.
TEST(ManPage, CodesSectionIsTheKindsTable) {
  const fs::path root = SOURCE_DIR;
  std::istringstream page(slurp(root / "paldrune.1"));
  std::string line;
  while (std::getline(page, line) && line != ".SH CODES") {
  }
  ASSERT_TRUE(page) << "no CODES section in the man page";
  const auto unescaped = [](std::string text) {
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
    return text;
  };
  std::vector<std::pair<std::string, std::string>> entries;
  while (std::getline(page, line) && line.rfind(".SH", 0) != 0) {
    if (line != ".TP") continue;
    std::string code;
    std::string brief;
    std::getline(page, code);
    std::getline(page, brief);
    ASSERT_EQ(code.rfind(".B ", 0), 0u) << code;
    entries.emplace_back(unescaped(code.substr(3)), unescaped(brief));
  }
  std::size_t e = 0;
  for (const paldrune::KindRow& kind : paldrune::kKinds) {
    if (kind.code.empty()) continue;
    ASSERT_LT(e, entries.size()) << "the CODES section lacks " << kind.code;
    EXPECT_EQ(entries[e].first, kind.code);
    EXPECT_EQ(entries[e].second, kind.rule.brief) << kind.code;
    ++e;
  }
  EXPECT_EQ(e, entries.size()) << "the CODES section has an entry of no kind";
}
