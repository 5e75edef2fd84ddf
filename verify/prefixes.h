// The places of the call prefix texts in one line.
#ifndef PALDRUNE_VERIFY_PREFIXES_H
#define PALDRUNE_VERIFY_PREFIXES_H

namespace paldrune {

// Where the last of the call prefix texts "do", "io", "verDo" and "verIo"
// begins in one line: a prefix text begins at or after a position exactly when
// the last one does, so each look-ahead costs one comparison.
class PrefixIndex {
 public:
  // Indexes the NUL-terminated `line`; the result holds until the next call.
  void index(const char* line);
  // Takes `last` as the start of the last prefix text of `line` (-1 for
  // none), found by a caller that has swept the line already.
  void set(const char* line, long last) {
    line_ = line;
    last_ = last;
  }
  // True when `line` is the line indexed last.
  bool holds(const char* line) const { return line_ == line; }
  // True when a prefix text begins at or after `start` in the indexed line.
  bool any_from(long start) const { return last_ >= start; }

 private:
  const char* line_ = nullptr;
  long last_ = -1;  // start of the last prefix text; -1 when there is none
};

}  // namespace paldrune

#endif
