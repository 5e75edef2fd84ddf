#include "verify/prefixes.h"

#include <cstring>

namespace paldrune {

bool prefix_at(const char* p) {
  return (p[0] == 'd' && p[1] == 'o') || (p[0] == 'i' && p[1] == 'o') ||
         std::strncmp(p, "verDo", 5) == 0 || std::strncmp(p, "verIo", 5) == 0;
}

void PrefixIndex::index(const char* line) {
  line_ = line;
  const long length = static_cast<long>(std::strlen(line));
  next_.resize(static_cast<std::size_t>(length) + 1);
  next_[static_cast<std::size_t>(length)] = length;
  for (long p = length - 1; p >= 0; --p) {
    next_[static_cast<std::size_t>(p)] = prefix_at(line + p) ? p : next_[static_cast<std::size_t>(p) + 1];
  }
}

bool PrefixIndex::any_from(long start) const {
  const long length = static_cast<long>(next_.size()) - 1;
  return start < length && next_[static_cast<std::size_t>(start)] < length;
}

}  // namespace paldrune
