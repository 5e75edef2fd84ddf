// Counting the argument list of a definition or a call.
#ifndef PALDRUNE_VERIFY_ARGCOUNT_H
#define PALDRUNE_VERIFY_ARGCOUNT_H

namespace paldrune {

struct Rules;  // of the reading: driver/rules.h

// Measures the argument list between the first '(' of the NUL-terminated
// `text` and the first ')' after it. Returns -1 when there is no '(', -2 when
// no ')' follows it, -3 when a digit other than the list's first character
// follows a character that is not a letter (an illegal object name), 0 when
// the list, blanks removed, is empty or does not begin with a letter, and
// otherwise 1 plus the number of commas directly followed (blanks removed) by
// a letter. Blanks (as `rules` has them) never separate arguments; every
// other byte is an ordinary character.
long argcount(const Rules& rules, const char* text);

}  // namespace paldrune

#endif
