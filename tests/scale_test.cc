// The structures that keep a large game fast must give the same answers as the
// plain way: the name table through many growths, the action index with long
// and many names, the line reader when blocks without carriage returns meet
// blocks with them, and the scanner when the edge of a read block falls
// anywhere in a string, a comment or a definition.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "capturedrun.h"
#include "driver/linereader.h"
#include "driver/scanner.h"
#include "report/chars.h"
#include "verbs/table.h"

namespace paldrune {
namespace {

// Distinct names of every length from 0 to 60, with blanks, tabs and bytes
// above 127 among them.
std::vector<std::string> manynames(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = std::to_string(i);
    const char pads[] = {'T', ' ', '\t', '\xe9', 'k'};
    while (name.size() < i % 61) name += pads[(i + name.size()) % sizeof pads];
    names.push_back(i == 0 ? "" : name);
  }
  return names;
}

TEST(NameIds, NumbersNamesInOrderThroughEveryGrowth) {
  const std::vector<std::string> names = manynames(5000);
  NameIds ids;
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool fresh = false;
    ASSERT_EQ(ids.insert(names[i], fresh), static_cast<long>(i)) << i;
    ASSERT_TRUE(fresh) << i;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool fresh = true;
    EXPECT_EQ(ids.insert(names[i], fresh), static_cast<long>(i)) << i;
    EXPECT_FALSE(fresh) << i;
    EXPECT_EQ(ids.find(names[i]), static_cast<long>(i)) << i;
  }
  for (const std::string absent : {"5000", "12 ", "x", "1T \t"}) EXPECT_EQ(ids.find(absent), -1) << absent;
}

// The first entry a walk of the table in index order matches.
long walk(const std::vector<std::string>& names, const std::string& text) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (text.compare(0, name.size(), name) == 0 && !is_alnum(text.c_str()[name.size()])) return static_cast<long>(i);
  }
  return -1;
}

TEST(ActionIndex, ManyAndLongNamesMatchAWalk) {
  std::vector<std::string> names = manynames(3000);
  names[0] = "Take";
  for (const std::size_t n : {62, 64, 70}) names.push_back(std::string(n, 'X'));  // none of 63: 64 and more share a bit
  names.push_back("Take");  // a second entry of a name: the first one wins
  ActionIndex index;
  for (std::size_t i = 0; i < names.size(); ++i) index.add(names[i], static_cast<long>(i), 'd');

  std::vector<std::string> texts = {"Take(actor)", "Take", "TakeAll(x)", "(x)", ""};
  for (const std::size_t n : {61, 62, 63, 64, 65, 70, 71}) texts.push_back(std::string(n, 'X') + "(a)");
  for (std::size_t i = 1; i < names.size(); i += 7) {
    texts.push_back(names[i] + ";");
    texts.push_back(names[i] + "a;");
    texts.push_back(names[i].substr(0, names[i].size() / 2));
  }
  for (const std::string& text : texts) EXPECT_EQ(index.match(text.c_str()), walk(names, text)) << '"' << text << '"';
}

// What the reader must deliver: carriage returns dropped, the input ended at
// a Ctrl-Z, lines cut after their line feed or after kLinePiece bytes.
std::vector<std::string> expectedpieces(const std::string& bytes) {
  std::vector<std::string> out;
  std::string piece;
  for (const char c : bytes) {
    if (c == '\x1a') break;
    if (c == '\r') continue;
    piece += c;
    if (c == '\n' || piece.size() == kLinePiece) out.push_back(std::move(piece)), piece.clear();
  }
  if (!piece.empty()) out.push_back(piece);
  return out;
}

TEST(LineReader, PlainAndDosBlocksMeet) {
  // Over 64 KiB of lines without carriage returns, then lines with them, then
  // plain again, long lines crossing the block edges; a Ctrl-Z near the end.
  std::string bytes;
  for (int i = 0; i < 9000; ++i) {
    const bool dos = i >= 3000 && i < 6000;
    bytes += std::to_string(i) + std::string(static_cast<std::size_t>(i * 37 % 450), 'x') + (dos ? "\r\n" : "\n");
  }
  bytes += "last\x1a" "never read\n";

  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  auto reader = std::make_unique<LineReader>(f);
  std::vector<std::string> got;
  char line[kLinePiece + 1];
  while (reader->read(line)) got.push_back(line);
  std::fclose(f);
  EXPECT_EQ(got, expectedpieces(bytes));
}

// Both passes over `bytes` as the only file of a run.
void scanboth(CapturedRun& c, const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  for (const int phase : {0, 1}) {
    std::rewind(f);
    c.run.phase = phase;
    c.run.linenum = 0;
    auto reader = std::make_unique<LineReader>(f);
    scanfile(c.run, *reader);
  }
  std::fclose(f);
  c.flush();
}

TEST(Scanner, StateAndLineNumbersCarryAcrossReadBlocks) {
  // Lines that hold nothing for either pass fill the first read block up to
  // where `tail` begins; moving that point byte by byte puts the block's edge
  // between every two lines of the tail. Its long line is two pieces, the
  // comment opening at the end of the first.
  const std::string tail =
      "x = 1; /* a comment: fakeVerb: x\n"
      "   goes on */ verb = 'late'\n"
      "takeVerb: deepverb\n"
      "  doAction = 'Take'\n"
      "y = \"a string: dropVerb: x\n"
      " goes on\" verb = 'drop'\n" +
      std::string(195, 'y') + " /* \"\n"
      "*/ x.verDoTake(actor); \" verDoTake(x) \"\n";
  for (std::size_t shift = 0; shift <= tail.size(); ++shift) {
    std::string bytes;
    long lines = 0;
    const std::size_t filler = (1 << 16) - shift;
    while (bytes.size() + 64 < filler) bytes += std::string(63, 'x') + "\n", ++lines;
    bytes += std::string(filler - bytes.size() - 1, 'x') + "\n", ++lines;
    bytes += tail;

    CapturedRun c({"GAME.T"});
    scanboth(c, bytes);
    char define[128];
    std::snprintf(define, sizeof define, "\nDefine VERB: %-35s[ File: GAME.T, Line %ld ]\n", "takeVerb", lines + 3);
    EXPECT_EQ(c.list, "verb = 'late'\n" + std::string(define) + "doAction = 'Take'\nverb = 'drop'\n") << shift;
    ASSERT_EQ(c.run.lastword, 1) << shift;
    EXPECT_EQ(c.run.table.vword[1].word, "drop") << shift;
    char verified[128];
    std::snprintf(verified, sizeof verified, "Verified       GAME.T, Line %5ld: verDoTake(actor)\n", lines + 9);
    EXPECT_EQ(c.console, verified) << shift;
    EXPECT_EQ(c.run.linenum, lines + 9) << shift;
  }
}

}  // namespace
}  // namespace paldrune
