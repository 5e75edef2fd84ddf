// The lexical states of source text, by the rules of the reading: code,
// strings of either quote and block comments, and the step from one byte to
// the next in each. The portable engine follows them byte by byte, and so
// does the reading of an argument list; the block engine goes by its maps
// from one byte at which the state acts to the next, by the same rules.
#ifndef PALDRUNE_SCAN_LEXSTATE_H
#define PALDRUNE_SCAN_LEXSTATE_H

#include <cstddef>
#include <cstdint>

#include "scan/rules.h"

namespace paldrune {

// Where a reading stands in the source text, carried from byte to byte and,
// in a scan, from line to line within a file.
enum class LexState : std::uint8_t {
  code,     // outside strings and comments: what a pass looks for is here
  string,   // in a string of the rules' quote, up to the next one
  squoted,  // in a string of the rules' second quote, up to the next one
  comment,  // in a block comment, up to its closing
};

// True when `c` is a quote of either kind that the rules have.
constexpr bool isquote(const Rules& rules, char c) {
  return c == rules.quote || (rules.squote != '\0' && c == rules.squote);
}

// True when the NUL-terminated `at` begins with an escape pair: the escape
// and a quote of either kind, passed over in any state.
constexpr bool escapepair(const Rules& rules, const char* at) { return at[0] == rules.escape && isquote(rules, at[1]); }

// A step in a string or a comment (`lex` is not code) at `at`, which is not
// the terminator: passes over an escape pair, over what closes the string or
// comment (`lex` becomes code) or over one byte. Returns the bytes passed
// over.
inline std::size_t withinstep(const Rules& rules, LexState& lex, const char* at) {
  if (escapepair(rules, at)) return 2;
  switch (lex) {
    case LexState::comment:
      if (!begins(at, rules.comment_close)) return 1;
      lex = LexState::code;
      return rules.comment_close.size();
    case LexState::string:
      if (*at == rules.quote) lex = LexState::code;
      return 1;
    case LexState::squoted:
      if (*at == rules.squote) lex = LexState::code;
      return 1;
    case LexState::code:
      break;
  }
  return 1;
}

// What begins at `at` in code.
enum class Opening {
  none,          // nothing of strings and comments: a byte of code
  pair,          // an escape pair (2 bytes), which opens nothing
  line_comment,  // the rest of the line is a comment
  opens,         // a string or a block comment
};

// What begins at `at`, in code; where a string or comment opens, `lex` is
// set to its state and `length` to the bytes of its opening.
inline Opening openingat(const Rules& rules, const char* at, LexState& lex, std::size_t& length) {
  if (escapepair(rules, at)) return Opening::pair;
  if (begins(at, rules.line_comment)) return Opening::line_comment;
  if (begins(at, rules.comment_open)) {
    lex = LexState::comment;
    length = rules.comment_open.size();
    return Opening::opens;
  }
  if (!isquote(rules, *at)) return Opening::none;
  lex = *at == rules.quote ? LexState::string : LexState::squoted;
  length = 1;
  return Opening::opens;
}

}  // namespace paldrune

#endif
