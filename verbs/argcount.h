// Counting the argument list of a definition or a call.
#ifndef PALDRUNE_VERBS_ARGCOUNT_H
#define PALDRUNE_VERBS_ARGCOUNT_H

#include <cstddef>

namespace paldrune {

struct Rules;  // of the reading: scan/rules.h

// The count of an argument list, or why it has none: no list (no '('), an
// unclosed list (no ')'), or an argument that is an illegal object name.
// The faults keep the numbers the count has always given them: -1, -2, -3.
class ArgCount {
 public:
  enum Fault : long { nolist = -1, unclosed = -2, illegalname = -3 };
  static constexpr ArgCount of(long count) { return ArgCount(count); }
  constexpr ArgCount(Fault fault) : value_(fault) {}  // NOLINT: a fault is a result as it stands
  // True when the list was counted.
  constexpr bool counted() const { return value_ >= 0; }
  constexpr bool is(Fault fault) const { return value_ == fault; }
  // The count of a counted list, or else the fault's number.
  constexpr long value() const { return value_; }
  friend constexpr bool operator==(ArgCount, ArgCount) = default;

 private:
  constexpr explicit ArgCount(long value) : value_(value) {}
  long value_;
};

// The classic reading's count. Measures the argument list between the first
// '(' of the NUL-terminated `text` and the first ')' after it. Returns nolist
// when there is no '(', unclosed when no ')' follows it, illegalname when a digit other
// than the list's first character follows a character that is not a letter
// (an illegal object name), 0 when the list, blanks removed, is empty or does
// not begin with a letter, and otherwise 1 plus the number of commas directly
// followed (blanks removed) by a letter. Blanks (as `rules` has them) never
// separate arguments; every other byte is an ordinary character.
ArgCount argcount(const Rules& rules, const char* text);

// The compiler's count of the argument list that the NUL-terminated `after`
// begins: the text just after a call's action name or the "action" keyword.
// The list opens at a '(' that follows nothing but blanks; without one there
// is no list (-1). It closes at its matching ')': '(' and '[' open a level,
// ')' closes only a '(' and ']' only a '['; strings in either of the rules'
// quotes are passed over, an escape directly
// before a quote makes a pair that is passed over, and block comments count
// as blanks. A closer that matches no opener, a line comment outside strings,
// or the end of the text before the list closes leaves it unclosed.
// Otherwise a top-level argument whose first byte that is no blank (nor in a
// comment) is a digit is an illegal object name (illegalname); else the count is the
// number of top-level commas plus 1, or 0 when the list holds nothing but
// blanks and comments. `close`, when given, is set to the list's closing
// ')' when it has one.
ArgCount arglist(const Rules& rules, const char* after, const char** close = nullptr);

// The count of the argument list of a call or a definition by the reading's
// rules, from `text`, which begins with the action name or keyword of
// `namelength` bytes: arglist() after the name where the rules read lists as
// the compiler does, argcount() of the whole text elsewhere. `close`, when
// given and the list is counted, is set to the ')' that ends the call:
// the list's own, or, in the classic reading, the first ')' in `text`.
ArgCount countargs(const Rules& rules, const char* text, std::size_t namelength, const char** close = nullptr);

}  // namespace paldrune

#endif
