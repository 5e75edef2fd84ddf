// The lines of a file that suppression comments mark, found as the file is
// read: a line that holds the bytes "// paldrune: ignore" anywhere, and the
// line after one that holds nothing but blanks before them.
#ifndef PALDRUNE_SCAN_MARKS_H
#define PALDRUNE_SCAN_MARKS_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace paldrune {

class IgnoreMarks {
 public:
  static constexpr std::string_view kMarker = "// paldrune: ignore";

  // Looks through a block of the file: `text` holds `whole` bytes of whole
  // pieces, from byte `offset` of the file on, after `lines` line feeds;
  // `linestart` tells whether the block begins a line. The bytes of the file
  // looked through before are passed over, so a file read again (or read on
  // after it was closed) marks nothing twice.
  void block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart);

  // True when line `line` (as an editor counts it) is marked.
  bool marked(long line) const;
  // True when some line is.
  bool any() const { return !lines_.empty(); }

 private:
  void mark(long line);
  std::vector<long> lines_;  // rising
  std::size_t done_ = 0;     // bytes of the file looked through
};

}  // namespace paldrune

#endif
