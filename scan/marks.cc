#include "scan/marks.h"

#include <algorithm>
#include <cstring>

namespace paldrune {

void IgnoreMarks::mark(long line) {
  if (lines_.empty() || lines_.back() < line) lines_.push_back(line);
}

void IgnoreMarks::block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) {
  const std::size_t end = offset + whole;
  if (end <= done_) return;
  std::size_t from = done_ > offset ? done_ - offset : 0;
  done_ = end;
  const std::string_view bytes(text, whole);
  // Line feeds are counted only up to each marker found: most blocks hold
  // none, and cost one search.
  std::size_t counted = 0;
  long line = lines + 1;
  for (std::size_t at = bytes.find(kMarker, from); at != std::string_view::npos; at = bytes.find(kMarker, from)) {
    line += static_cast<long>(std::count(text + counted, text + at, '\n'));
    counted = at;
    // The marker's line, and the next one when only blanks stand before it.
    std::size_t start = at;
    while (start > 0 && text[start - 1] != '\n') --start;
    bool alone = start > 0 || linestart;
    for (std::size_t k = start; alone && k < at; ++k) alone = text[k] == ' ' || text[k] == '\t';
    mark(line);
    if (alone) mark(line + 1);
    from = at + kMarker.size();
  }
}

bool IgnoreMarks::marked(long line) const { return std::binary_search(lines_.begin(), lines_.end(), line); }

}  // namespace paldrune
