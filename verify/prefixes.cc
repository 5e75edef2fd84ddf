#include "verify/prefixes.h"

#include <cstring>

namespace paldrune {

void PrefixIndex::index(const char* line) {
  line_ = line;
  // Every prefix text ends in 'o', and the last one to begin is the one that
  // ends at the last 'o' ending any: two prefix texts cannot overlap so that
  // the later-ending one begins first.
  for (long p = static_cast<long>(std::strlen(line)) - 1; p >= 1; --p) {
    if (line[p] != 'o') continue;
    const char before = line[p - 1];
    if (before == 'd' || before == 'i') {
      last_ = p - 1;
      return;
    }
    if ((before == 'D' || before == 'I') && p >= 4 && line[p - 2] == 'r' && line[p - 3] == 'e' && line[p - 4] == 'v') {
      last_ = p - 4;
      return;
    }
  }
  last_ = -1;
}

}  // namespace paldrune
