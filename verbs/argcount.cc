#include "verbs/argcount.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "scan/chars.h"
#include "scan/lexstate.h"
#include "scan/rules.h"

namespace paldrune {

namespace {

// The brackets open in an argument list, innermost last: one bit each, set
// for a '['. Lists nest a few levels; a deeper one takes more words.
class Openers {
 public:
  bool empty() const { return depth_ == 0; }
  void push(bool square) {
    const std::size_t word = depth_ / 64;
    if (word >= kLocal && word - kLocal == more_.size()) more_.push_back(0);
    const std::uint64_t bit = std::uint64_t{1} << (depth_ % 64);
    std::uint64_t& bits = at(word);
    bits = square ? bits | bit : bits & ~bit;
    ++depth_;
  }
  // Closes the innermost level when it was opened by the same kind of
  // bracket as the closer (`square`: a ']'); false when none is open or it
  // was opened by the other kind.
  bool close(bool square) {
    if (depth_ == 0) return false;
    const std::size_t d = depth_ - 1;
    if ((((at(d / 64) >> (d % 64)) & 1) != 0) != square) return false;
    depth_ = d;
    return true;
  }

 private:
  static constexpr std::size_t kLocal = 4;
  std::uint64_t& at(std::size_t word) { return word < kLocal ? local_[word] : more_[word - kLocal]; }
  std::uint64_t local_[kLocal] = {};
  std::vector<std::uint64_t> more_;
  std::size_t depth_ = 0;
};

}  // namespace

ArgCount argcount(const Rules& rules, const char* text) {
  const char* open = std::strchr(text, '(');
  if (open == nullptr) return ArgCount::nolist;
  const char* close = std::strchr(open + 1, ')');
  if (close == nullptr) return ArgCount::unclosed;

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
    if (is_digit(c) && p > first && !is_letter(p[-1])) return ArgCount::illegalname;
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
  return ArgCount::of(count);
}

ArgCount arglist(const Rules& rules, const char* after, const char** close) {
  const char* p = after;
  while (rules.blank.has(*p)) ++p;
  if (*p != '(') return ArgCount::nolist;
  Openers levels;
  long commas = 0;
  bool content = false;  // the list holds more than blanks and comments
  bool begun = false;    // the top-level argument being read has its first byte
  bool illegal = false;  // a top-level argument begins with a digit
  // The list ends within its line: a string or comment open at its end, or a
  // line comment, leaves it unclosed.
  LexState lex = LexState::code;
  for (++p;;) {
    const char c = *p;
    if (c == '\0') return ArgCount::unclosed;
    if (lex != LexState::code) {
      p += withinstep(rules, lex, p);
      continue;
    }
    std::size_t opening = 0;
    const Opening what = openingat(rules, p, lex, opening);
    if (what == Opening::line_comment) return ArgCount::unclosed;
    if (what == Opening::opens && lex == LexState::comment) {
      p += opening;  // a comment is no content
      continue;
    }
    if (rules.blank.has(c)) {
      ++p;
      continue;
    }
    if (c == ')' && levels.empty()) break;
    content = true;
    if (levels.empty() && !begun) {
      begun = true;
      illegal = illegal || is_digit(c);
    }
    if (what != Opening::none) {
      // An escape pair, which opens no string, or a string's opening quote.
      p += what == Opening::pair ? 2 : opening;
      continue;
    }
    if (c == '(' || c == '[') {
      levels.push(c == '[');
    } else if (c == ')' || c == ']') {
      if (!levels.close(c == ']')) return ArgCount::unclosed;
    } else if (c == ',' && levels.empty()) {
      ++commas;
      begun = false;
    }
    ++p;
  }
  if (close != nullptr) *close = p;
  if (illegal) return ArgCount::illegalname;
  return ArgCount::of(content ? commas + 1 : 0);
}

ArgCount countargs(const Rules& rules, const char* text, std::size_t namelength, const char** close) {
  if (rules.compiler_args) return arglist(rules, text + namelength, close);
  const ArgCount n = argcount(rules, text);
  if (n.counted() && close != nullptr) *close = std::strchr(text, ')');
  return n;
}

}  // namespace paldrune
