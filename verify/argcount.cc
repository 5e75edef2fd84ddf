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

  // One walk of the list. A digit after a byte that is no letter (from the
  // list's second byte on) makes the list wrong whatever else it holds; the
  // count is read as if the list's blanks were removed: only the first
  // non-blank byte and each pair of consecutive non-blank bytes matter.
  const char* first = open + 1;
  long count = 0;
  bool counting = true;
  char previous = '\0';
  for (const char* p = first; p < close; ++p) {
    const char c = *p;
    if (is_digit(c) && p > first && !is_letter(p[-1])) return -3;
    if (!counting || rules.blank.has(c)) continue;
    if (previous == '\0') {
      if (!is_letter(c)) {
        count = 0;
        counting = false;  // the list is still looked through for a digit
        continue;
      }
      count = 1;
    } else if (previous == ',' && is_letter(c)) {
      ++count;
    }
    previous = c;
  }
  return count;
}

}  // namespace paldrune
