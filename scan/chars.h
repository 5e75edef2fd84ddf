// Character classes of TADS source text, independent of the locale: a letter
// is A-Z or a-z, a digit 0-9; bytes above 127 are neither. What counts as a
// blank is a rule of the reading (scan/rules.h).
#ifndef PALDRUNE_SCAN_CHARS_H
#define PALDRUNE_SCAN_CHARS_H

#include <string>

namespace paldrune {

constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_alnum(char c) { return is_letter(c) || is_digit(c); }
constexpr char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` with a-z upper-cased, as DOS names are shown and compared.
inline std::string upper(std::string text) {
  for (char& c : text) c = to_upper(c);
  return text;
}

}  // namespace paldrune

#endif
