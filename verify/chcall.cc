#include "verify/chcall.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "driver/rules.h"
#include "report/chars.h"
#include "verify/argcount.h"

namespace paldrune {

namespace {

// The number of arguments a call of form `form` must pass to an action of
// kind `kind`; 0 where the form is not allowed. An ioAction flagged
// disambigDobjFirst has the compiler call verDo with the actor alone and
// verIo with the actor and the direct object.
long required(char kind, int form, bool disambig) {
  if (kind == 'd') return form == 1 || form == 3 ? 1 : 0;
  if (disambig && form <= 2) return form == 1 ? 1 : 2;
  return form == 2 ? 1 : 2;
}

// The messages of a call, made once: a format written in the call would be
// built anew on the stack each time.
constexpr Format kVerified = "Verified %12s, Line %5d: %s\n";
constexpr Format kVerifiedPass = "Verified %12s, Line %5d: pass %s\n";
constexpr Format kErrorBlock = "\n***   ERROR   ***  in %12s, Line %5d:\n%s\n";

// Writes a line straight into a channel's buffer: for the lines that a
// check writes for most calls, where each piece of a format would be a write
// of its own. A line that does not fit (the channel is not open) is written
// by `fallback`.
class Direct {
 public:
  Direct(Channel& channel, std::size_t most) : channel_(channel), begin_(channel.room(most)), at_(begin_) {}
  bool ready() const { return begin_ != nullptr; }
  void text(std::string_view t) {
    std::memcpy(at_, t.data(), t.size());
    at_ += t.size();
  }
  // `t` right-aligned in `width` bytes, as "%12s" writes it.
  void right(std::string_view t, std::size_t width) {
    if (t.size() < width) {
      std::memset(at_, ' ', width - t.size());
      at_ += width - t.size();
    }
    text(t);
  }
  ~Direct() {
    if (begin_ != nullptr) channel_.wrote(static_cast<std::size_t>(at_ - begin_));
  }

 private:
  Channel& channel_;
  char* const begin_;
  char* at_;
};

// A Verified line, kVerified or kVerifiedPass (`lead` "" or "pass ").
void verifiedline(Channel& console, std::string_view file, long linenum, std::string_view lead, std::string_view call) {
  char digits[24];
  const std::string_view number = decimal(linenum, digits);
  Direct out(console, 9 + std::max<std::size_t>(file.size(), 12) + 7 + std::max<std::size_t>(number.size(), 5) + 2 +
                          lead.size() + call.size() + 1);
  if (!out.ready()) {
    say(console, lead.empty() ? kVerified : kVerifiedPass, {file, linenum, call});
    return;
  }
  out.text("Verified ");
  out.right(file, 12);
  out.text(", Line ");
  out.right(number, 5);
  out.text(": ");
  out.text(lead);
  out.text(call);
  out.text("\n");
}

// The console's block of a call error, kErrorBlock.
void errorblock(Channel& console, std::string_view file, long linenum, std::string_view line) {
  char digits[24];
  const std::string_view number = decimal(linenum, digits);
  Direct out(console, 23 + std::max<std::size_t>(file.size(), 12) + 7 + std::max<std::size_t>(number.size(), 5) + 2 +
                          line.size() + 1);
  if (!out.ready()) {
    say(console, kErrorBlock, {file, linenum, line});
    return;
  }
  out.text("\n***   ERROR   ***  in ");
  out.right(file, 12);
  out.text(", Line ");
  out.right(number, 5);
  out.text(":\n");
  out.text(line);
  out.text("\n");
}

}  // namespace

int prev(const Rules& rules, const char* line, long pos, std::string_view keyword) {
  if (pos == 0) return 0;
  long i = pos - 1;
  while (rules.blank.has(line[i]) && i > 0) --i;
  const long length = static_cast<long>(keyword.size());
  if (i < length - 1) return 0;
  const long begin = i - length + 1;
  if (std::string_view(line + begin, keyword.size()) != keyword) return 0;
  if (begin > 0 && is_alnum(line[begin - 1])) return 0;
  return 1;
}

int chcall(Checking& c, const char* line, long pos, int form, long lastact, long lastprefix) {
  const long prefix = static_cast<long>(prefixlength(c.rules, form));
  const long start = pos - prefix;
  const auto& vact = c.table.vact;
  Report& out = c.out;
  // True when a prefix text begins at or after `from`.
  const auto ahead = [lastprefix](long from) { return lastprefix >= from ? 1 : 0; };

  // The index gives the entry's kind and name length itself: the entry is
  // read only to report an error.
  const ActionIndex::Found match = lastact < 0 ? ActionIndex::Found{} : c.table.actions.lookup(line + pos);
  if (match.index < 0 || match.index > lastact) {
    if (lastact < 0) return 0;
    return ahead(pos + static_cast<long>(vact[static_cast<std::size_t>(lastact)].name.size()));
  }
  const long namelength = static_cast<long>(match.length);

  ++out.TOTcalls;
  const bool ioform = match.kind == 'd' && (form == 2 || form == 4);
  // An error: its record, its block on the console, and the look-ahead from
  // just after the action name.
  const auto fault = [&](long errkind) {
    errprint(out, c.table, errkind, vact[static_cast<std::size_t>(match.index)].verb, line + start);
    errorblock(*out.console, out.at.file(), out.at.linenum, line);
    return ahead(pos + namelength);
  };
  // A Verified line showing the call from its prefix up to `end`.
  const auto verified = [&](std::string_view lead, long end) {
    if (out.quiet) return;
    verifiedline(*out.console, out.at.file(), out.at.linenum, lead, std::string_view(line + start, static_cast<std::size_t>(end - start)));
  };

  // A redirection (doBreak -> heads) names another object's method: no
  // argument list, and it goes before the pass test.
  if (!c.rules.redirect.empty()) {
    long k = pos + namelength;
    while (c.rules.blank.has(line[k])) ++k;
    if (std::string_view(line + k).starts_with(c.rules.redirect)) {
      k += static_cast<long>(c.rules.redirect.size());
      while (c.rules.blank.has(line[k])) ++k;
      const long target = k;
      while (line[k] != '\0' && c.rules.word.has(line[k])) ++k;
      if (k == target) return fault(4);
      if (ioform) return fault(21);
      verified("", k);
      return ahead(k);
    }
  }
  const long n = argcount(c.rules, line + pos);
  if (n == -1 && prev(c.rules, line, start, c.rules.pass)) {
    const long end = pos + namelength;
    verified("pass ", end + (line[end] != '\0' ? 1 : 0));
    return ahead(end + prefix + 1);
  }
  if (n == -1 || n == -2) return fault(4);
  if (n == -3) return fault(5);
  if (ioform) return fault(21);
  const long needed = required(match.kind, form, match.disambig);
  if (n < needed) return fault(12);
  if (n > needed) return fault(11);
  // A well-formed list has a ')' at or after pos: the call text ends there.
  const long close = static_cast<long>(std::strchr(line + pos, ')') - line);
  verified("", close + 1);
  return ahead(close + prefix + 1);
}

}  // namespace paldrune
