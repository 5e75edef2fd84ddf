/*
 * Recognises a preprocessor line by its word and applies it to the shared set of names or to the
 * stack of open conditionals. Names change only while lines are being read, but conditionals are
 * tracked in skipped text too, so that nested ones pair up. Lines must therefore come in file
 * order, skipped ones included.
 */
#include "run/conditionals.h"

#include <string_view>

#include "scan/chars.h"

namespace paldrune {

namespace {

// The directive's word, in any case, ends at the first byte that is no letter.
Conditionals::Directive which(std::string_view word) {
  std::string lower;
  for (const char c : word) lower += to_lower(c);
  if (lower == "define") return Conditionals::Directive::define;
  if (lower == "undef") return Conditionals::Directive::undef;
  if (lower == "ifdef") return Conditionals::Directive::ifdef;
  if (lower == "ifndef") return Conditionals::Directive::ifndef;
  if (lower == "else") return Conditionals::Directive::otherwise;
  if (lower == "endif") return Conditionals::Directive::endif;
  return Conditionals::Directive::other;
}

}  // namespace

Conditionals::Directive Conditionals::directive(const Rules& rules, const char* line) {
  const char* p = line + 1;
  while (rules.blank.has(*p)) ++p;
  const char* word = p;
  while (is_letter(*p)) ++p;
  const Directive d = which(std::string_view(word, static_cast<std::size_t>(p - word)));
  if (d == Directive::other) return d;
  // The name: after blanks, up to the next blank or the line's end.
  while (rules.blank.has(*p)) ++p;
  const char* name = p;
  while (*p != '\0' && *p != '\n' && !rules.blank.has(*p)) ++p;
  // For "#define FOO 1" this is "FOO"; the value is ignored.
  const std::string named(name, static_cast<std::size_t>(p - name));
  const bool now = reading();
  switch (d) {
    case Directive::define:
      if (now && !named.empty()) defined_.insert(named);
      break;
    case Directive::undef:
      if (now) defined_.erase(named);
      break;
    case Directive::ifdef:
    case Directive::ifndef: {
      // Without a name, #ifdef counts as false and #ifndef as true.
      const bool isdefined = !named.empty() && defined_.count(named) != 0;
      // Keeping `now` makes a conditional inside skipped text stay skipped, even after its #else.
      open_.push_back(Open{now, d == Directive::ifdef ? isdefined : !isdefined});
      break;
    }
    case Directive::otherwise:
      if (open_.empty()) return Directive::other;
      // Only `value` turns, so a second #else would turn it back.
      open_.back().value = !open_.back().value;
      break;
    case Directive::endif:
      if (open_.empty()) return Directive::other;
      open_.pop_back();
      break;
    case Directive::other:
      break;
  }
  return d;
}

}  // namespace paldrune
