#include "verify/argcount.h"

#include <cstring>

#include "driver/rules.h"
#include "report/chars.h"

namespace paldrune {

long argcount(const Rules& rules, const char* text) {
  const char* open = std::strchr(text, '(');
  if (open == nullptr) return -1;
  const char* close = std::strchr(open + 1, ')');
  if (close == nullptr) return -2;

  const char* first = open + 1;
  for (const char* p = first + 1; p < close; ++p) {
    if (is_digit(*p) && !is_letter(p[-1])) return -3;
  }

  // Walk the list as if its blanks were removed: only the first non-blank
  // character and each pair of consecutive non-blank characters matter.
  long count = 0;
  char previous = '\0';
  for (const char* p = first; p < close; ++p) {
    if (rules.blank.has(*p)) continue;
    if (previous == '\0') {
      if (!is_letter(*p)) return 0;
      count = 1;
    } else if (previous == ',' && is_letter(*p)) {
      ++count;
    }
    previous = *p;
  }
  return count;
}

}  // namespace paldrune
