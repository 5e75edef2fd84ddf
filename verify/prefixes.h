// The places of the call prefix texts in one line.
#ifndef PALDRUNE_VERIFY_PREFIXES_H
#define PALDRUNE_VERIFY_PREFIXES_H

#include <vector>

namespace paldrune {

// True when one of the call prefix texts "do", "io", "verDo" or "verIo"
// begins at `p` (NUL-terminated).
bool prefix_at(const char* p);

// Where the call prefix texts "do", "io", "verDo" and "verIo" occur in one
// line, so that each look-ahead costs one step instead of a search.
class PrefixIndex {
 public:
  // Indexes the NUL-terminated `line`; the result holds until the next call.
  void index(const char* line);
  // True when `line` is the line indexed last.
  bool holds(const char* line) const { return line_ == line; }
  // True when a prefix text begins at or after `start` in the indexed line.
  bool any_from(long start) const;

 private:
  const char* line_ = nullptr;
  std::vector<long> next_;  // next_[p]: first prefix text at or after p, or the length
};

}  // namespace paldrune

#endif
