// Suppression comments as a file is read: which lines they mark.
#include "scan/surveys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/linereader.h"

namespace paldrune {
namespace {

// The marked lines among the first `lines` of `text`, read through a
// reader in blocks, piece by piece.
std::vector<long> markedlines(const std::string& text, long lines, std::size_t piece = kLinePiece) {
  LineReader reader{std::string_view(text)};
  reader.setpiece(piece);
  IgnoreMarks marks;
  reader.survey(&marks);
  std::size_t length = 0;
  while (reader.next(length) != nullptr) {
  }
  std::vector<long> marked;
  for (long line = 1; line <= lines; ++line) {
    if (marks.marked(line)) marked.push_back(line);
  }
  return marked;
}

TEST(IgnoreMarks, CommentForms) {
  const struct {
    const char* title;
    const char* text;
    std::vector<long> marked;
  } cases[] = {
      {"after code", "a\nverDoTake(actor, x) = { } // paldrune: ignore\nb\n", {2}},
      {"text after it", "x(); // paldrune: ignore: the library's\nb\n", {1}},
      {"alone on its line", "// paldrune: ignore\ndoTake(a, b)\nc\n", {1, 2}},
      {"after blanks and a tab", "a\n \t // paldrune: ignore, old code\ndoTake(a, b)\n", {2, 3}},
      {"CR LF lines", "a\r\n// paldrune: ignore\r\nb\r\nc\r\n", {2, 3}},
      {"in a string counts too", "\"// paldrune: ignore\"\nb\n", {1}},
      {"the last line", "a\n// paldrune: ignore", {2, 3}},
      {"two on a line", "// paldrune: ignore // paldrune: ignore\nb\nc\n", {1, 2}},
      {"misspelt", "//paldrune: ignore\n// paldrune:ignore\n// Paldrune: ignore\nd\n", {}},
      {"none", "a\nb\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(markedlines(c.text, 8), c.marked) << c.title;
}

// Lines are counted across blocks, and a line longer than a piece is one
// line, whose blanks before a marker count whatever piece it is in.
TEST(IgnoreMarks, LongFiles) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "  doTake(actor) = { }\n";  // 440,000 bytes: several blocks
  text += "// paldrune: ignore\nx\n";
  EXPECT_EQ(markedlines(text, 20005), (std::vector<long>{20001, 20002}));
  const std::string longline = std::string(300, ' ') + "// paldrune: ignore\nx\n";
  EXPECT_EQ(markedlines(longline, 3), (std::vector<long>{1, 2}));
  EXPECT_EQ(markedlines(longline, 3, kMaxPiece), (std::vector<long>{1, 2}));
  const std::string longcode = std::string(300, 'x') + "// paldrune: ignore\nx\n";
  EXPECT_EQ(markedlines(longcode, 3), (std::vector<long>{1}));
}

// A file read again from its start, or read on after a skip, marks nothing
// twice and nothing else.
TEST(IgnoreMarks, ReadAgain) {
  const std::string text = "a\n// paldrune: ignore\nb\nc // paldrune: ignore\nd\n";
  IgnoreMarks marks;
  for (int pass = 0; pass < 2; ++pass) {
    LineReader reader{std::string_view(text)};
    reader.survey(&marks);
    ASSERT_TRUE(reader.skip(pass == 0 ? 0 : 3));
    std::size_t length = 0;
    while (reader.next(length) != nullptr) {
    }
  }
  std::vector<long> marked;
  for (long line = 1; line <= 6; ++line) {
    if (marks.marked(line)) marked.push_back(line);
  }
  EXPECT_EQ(marked, (std::vector<long>{2, 3, 4}));
}

}  // namespace
}  // namespace paldrune
