// What is looked for in each block of a file as it is read: the lines that
// suppression comments mark, and the verb definitions after a tab.
#ifndef PALDRUNE_SCAN_SURVEYS_H
#define PALDRUNE_SCAN_SURVEYS_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace paldrune {

// What looks through each block of a file as it is read (LineReader::survey).
class BlockSurvey {
 public:
  virtual ~BlockSurvey() = default;
  // A block of the file: `text` holds `whole` bytes of whole pieces, from
  // byte `offset` of the file on, after `lines` line feeds; `linestart`
  // tells whether the block begins a line. The bytes are as read, before any
  // scan changes them.
  virtual void block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) = 0;

 protected:
  // Where the bytes of the block at `offset` of `whole` bytes that were not
  // looked through before begin (`whole` when there are none), counting
  // them as looked through now: a file read again, or read on after it was
  // closed, is looked through once.
  std::size_t unseen(std::size_t offset, std::size_t whole) {
    const std::size_t end = offset + whole;
    if (end <= done_) return whole;
    const std::size_t from = done_ > offset ? done_ - offset : 0;
    done_ = end;
    return from;
  }

 private:
  std::size_t done_ = 0;  // bytes of the file looked through
};

// The lines of a file that suppression comments mark: a line that holds the
// bytes "// paldrune: ignore" anywhere, and the line after one where only
// the rules' mark blanks (blanks and tabs) stand before them.
class IgnoreMarks final : public BlockSurvey {
 public:
  static constexpr std::string_view kMarker = "// paldrune: ignore";

  void block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) override;

  // True when line `line` (as an editor counts it) is marked.
  bool marked(long line) const;
  // The whole file has been looked through: a reading again need not hand
  // its blocks on.
  void finish() { complete_ = true; }
  bool complete() const { return complete_; }

 private:
  void mark(long line);
  std::vector<long> lines_;  // rising
  bool complete_ = false;
};

// The lines of a file that begin a verb definition after a tab: whose
// leading blanks (as the compiler reading has them: blanks and tabs) hold a
// tab, followed by "verb", "action", "doAction" or "ioAction" as a whole
// word (no word byte of the compiler reading after it). The classic reading
// does not see them.
class TabbedDefinitions final : public BlockSurvey {
 public:
  void block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) override;
  long count() const { return count_; }
  // The line, as an editor counts it, of the first such definition; 0 for
  // none.
  long first() const { return first_; }

 private:
  long count_ = 0;
  long first_ = 0;
};

}  // namespace paldrune

#endif
