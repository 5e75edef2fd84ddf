// Reading DOS text a line piece at a time.
#include "scan/linereader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace paldrune {
namespace {

// A temporary file holding `bytes`, positioned at its start. Windows' C
// runtime names its temporary files from a count that every process starts
// alike, so tests run side by side may ask for a name another one holds:
// the next try takes the next name.
std::FILE* fileof(const std::string& bytes) {
  std::FILE* f = nullptr;
  for (int tries = 0; f == nullptr && tries < 64; ++tries) f = std::tmpfile();
  if (f == nullptr) return nullptr;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// Every line piece that the reader delivers for `bytes`, as C strings.
std::vector<std::string> pieces(const std::string& bytes) {
  std::FILE* f = fileof(bytes);
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return {};
  auto reader = std::make_unique<LineReader>(f);
  std::vector<std::string> out;
  char line[kLinePiece + 1];
  while (reader->read(line)) out.push_back(line);
  EXPECT_FALSE(reader->failed());
  std::fclose(f);
  return out;
}

std::string as(std::size_t n) { return std::string(n, 'a'); }

TEST(LineReader, Pieces) {
  using std::string_literals::operator""s;
  const struct {
    const char* title;
    std::string bytes;
    std::vector<std::string> pieces;
  } cases[] = {
      {"empty file", "", {}},
      {"lines", "a\nb\n\n", {"a\n", "b\n", "\n"}},
      {"last line without line feed", "x\ny", {"x\n", "y"}},
      {"CR LF", "a\r\nb\r\n", {"a\n", "b\n"}},
      {"lone CR dropped", "a\rb\r\r\n\rc", {"ab\n", "c"}},
      {"only CRs", "\r\r", {}},
      {"Ctrl-Z ends the file", "ab\x1a" "cd\nef\n", {"ab"}},
      {"Ctrl-Z at a line start", "a\n\x1a" "b\n", {"a\n"}},
      {"Ctrl-Z first", "\x1a" "abc\n", {}},
      {"197 and a line feed", as(197) + "\n", {as(197) + "\n"}},
      {"198 and a line feed", as(198) + "\n", {as(198), "\n"}},
      {"198 without line feed", as(198), {as(198)}},
      {"400 in three pieces", as(400) + "\nz\n", {as(198), as(198), "aaaa\n", "z\n"}},
      {"CRs are not counted", as(100) + "\r" + as(97) + "\r\n", {as(197) + "\n"}},
      {"NUL ends the text, not the read", "ab\0cd\nef\n"s, {"ab", "ef\n"}},
      {"NUL first", "\0x\ny"s, {"", "y"}},
      {"NUL counts toward the piece", "\0"s + as(200) + "\n", {"", "aaa\n"}},
  };
  for (const auto& c : cases) EXPECT_EQ(pieces(c.bytes), c.pieces) << c.title;
}

// Lines that cross the reader's own read-ahead blocks arrive whole.
TEST(LineReader, LongFile) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = std::to_string(i) + std::string(static_cast<std::size_t>(i % 250), 'x');
    bytes += text + "\r\n";
    for (std::size_t at = 0;; at += kLinePiece) {
      if (text.size() + 1 - at <= kLinePiece) {
        expected.push_back(text.substr(at) + "\n");
        break;
      }
      expected.push_back(text.substr(at, kLinePiece));
    }
  }
  EXPECT_EQ(pieces(bytes), expected);
}

// A reader that skips pieces goes on with the piece after them, across its
// read blocks; a restarted one reads its new file from the start.
TEST(LineReader, SkipAndRestart) {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += std::to_string(i) + std::string(static_cast<std::size_t>(i % 250), 'x') + "\r\n";
  const std::vector<std::string> all = pieces(bytes);
  std::FILE* f = fileof(bytes);
  std::FILE* g = fileof("one\ntwo\n");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(g, nullptr);
  auto reader = std::make_unique<LineReader>(f);
  char line[kLinePiece + 1];
  for (const std::size_t skipped : {std::size_t{0}, std::size_t{1}, std::size_t{700}, all.size() - 1}) {
    std::rewind(f);
    reader->restart(f);
    ASSERT_TRUE(reader->skip(static_cast<long>(skipped))) << skipped;
    ASSERT_TRUE(reader->read(line)) << skipped;
    EXPECT_EQ(line, all[skipped]) << skipped;
  }
  std::rewind(f);
  reader->restart(f);
  EXPECT_FALSE(reader->skip(static_cast<long>(all.size()) + 1));
  reader->restart(g);
  ASSERT_TRUE(reader->read(line));
  EXPECT_STREQ(line, "one\n");
  std::fclose(f);
  std::fclose(g);
}

TEST(LineReader, EndLeavesTheBufferUnchanged) {
  std::FILE* f = fileof("ab\n");
  ASSERT_NE(f, nullptr);
  auto reader = std::make_unique<LineReader>(f);
  char line[kLinePiece + 1];
  std::memset(line, 'z', sizeof line);
  ASSERT_TRUE(reader->read(line));
  char before[sizeof line];
  std::memcpy(before, line, sizeof line);
  EXPECT_FALSE(reader->read(line));
  EXPECT_FALSE(reader->read(line));
  EXPECT_EQ(std::memcmp(before, line, sizeof line), 0);
  EXPECT_STREQ(line, "ab\n");
  std::fclose(f);
}

// A watch that lets the first `reads` reads go on and stops the next.
struct StopAfter final : ReadWatch {
  explicit StopAfter(int n) : reads(n) {}
  bool goon() override { return reads-- > 0; }
  int reads;
};

// A stop ends the reading before the read that it refuses: the pieces
// delivered are the whole ones read before it, without the start of the line
// that the last block cut, from a file as from memory.
TEST(LineReader, WatchStopsTheReading) {
  std::string bytes;
  for (int i = 0; i < 2000; ++i) bytes += std::string(99, static_cast<char>('a' + i % 26)) + "\n";
  // Each 64 KiB block holds 655 whole lines of 100 bytes and the start of
  // the next.
  const struct {
    int reads;
    std::size_t pieces;
    bool stopped;
  } cases[] = {{0, 0, true}, {1, 655, true}, {2, 1310, true}, {4, 2000, false}};
  for (const auto& c : cases) {
    for (const bool file : {true, false}) {
      std::FILE* f = file ? fileof(bytes) : nullptr;
      if (file) {
        ASSERT_NE(f, nullptr);
      }
      auto reader = file ? std::make_unique<LineReader>(f) : std::make_unique<LineReader>(std::string_view(bytes));
      StopAfter watch(c.reads);
      reader->setwatch(&watch);
      std::size_t got = 0;
      char line[kLinePiece + 1];
      while (reader->read(line)) {
        EXPECT_EQ(line, bytes.substr(100 * got, 100)) << "piece " << got;
        ++got;
      }
      EXPECT_EQ(got, c.pieces) << c.reads << " reads, " << (file ? "file" : "memory");
      EXPECT_EQ(reader->stopped(), c.stopped) << c.reads << " reads, " << (file ? "file" : "memory");
      EXPECT_FALSE(reader->failed());
      EXPECT_FALSE(reader->read(line)) << "a stopped reader reads on";
      if (f != nullptr) std::fclose(f);
    }
  }
}

// The bytes that a reader keeps, read again from memory, give the same
// pieces as the file did, across the kept chunks and the read blocks; a
// budget too small for the input ends the reading as overflowed.
TEST(LineReader, KeptBytesReadAgain) {
  std::string bytes;
  for (int i = 0; bytes.size() < KeptInput::kChunk + 100000; ++i) {
    bytes += std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), 'k') + (i % 5 == 0 ? "\r\n" : "\n");
  }
  bytes += "\x1a" "after the end\n";
  const std::vector<std::string> all = pieces(bytes);
  const struct {
    const char* title;
    std::size_t budget;
    bool overflowed;
  } cases[] = {{"budget enough", bytes.size(), false}, {"budget short", bytes.size() / 2, true}};
  for (const auto& c : cases) {
    std::FILE* f = fileof(bytes);
    ASSERT_NE(f, nullptr);
    LineReader reader(f);
    KeptInput kept;
    std::size_t budget = c.budget;
    reader.keep(&kept, &budget);
    std::vector<std::string> first;
    char line[kLinePiece + 1];
    while (reader.read(line)) first.push_back(line);
    std::fclose(f);
    EXPECT_EQ(reader.overflowed(), c.overflowed) << c.title;
    if (c.overflowed) {
      EXPECT_LT(first.size(), all.size()) << c.title;
      continue;
    }
    EXPECT_EQ(first, all) << c.title;
    // Every byte read was kept, and the budget paid for them.
    EXPECT_EQ(kept.size(), c.budget - budget) << c.title;
    EXPECT_GE(kept.chunks().size(), 2u) << c.title;
    reader.restart(kept);
    std::vector<std::string> again;
    while (reader.read(line)) again.push_back(line);
    EXPECT_EQ(again, all) << c.title;
    EXPECT_FALSE(reader.failed());
  }
}

}  // namespace
}  // namespace paldrune
