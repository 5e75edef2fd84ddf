#include "verify/chcall.h"

#include <cstring>
#include <string>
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

// The arguments that a call of form `form` passes to an action of kind
// `kind`, as the game's methods name them.
std::string_view argumentnames(char kind, int form, bool disambig) {
  if (kind == 'd') return "actor";
  if (form == 4) return "actor, dobj";
  if (form == 2) return disambig ? "actor, dobj" : "actor";
  if (form == 1 && disambig) return "actor";
  return "actor, iobj";
}

// The note of a call error of kind `errkind` that goes with it where the
// action it names, `entry`, is defined: what the action takes, and for a
// count error, how many the call has (`found`).
RelatedNote definednote(const Checking& c, const ActionEntry& entry, int form, long errkind, long found) {
  RelatedNote note;
  note.place = placeat(c.out, entry.file, entry.line);
  std::string& m = note.message;
  m.append(verbname(c.table, entry.verb)).append(" defines '").append(entry.name).append("' here as its ");
  if (errkind == 21) {
    m.append("doAction, which has no verIo or io method");
    return note;
  }
  m.append(entry.kind == 'd' ? "doAction" : entry.disambig ? "ioAction with disambigDobjFirst" : "ioAction");
  std::string_view prefix;
  for (const PrefixRule& p : c.rules.prefixes) {
    if (p.form == form) prefix = p.text;
  }
  m.append(": ").append(prefix).append(entry.name).append(" takes (");
  m.append(argumentnames(entry.kind, form, entry.disambig)).append(")");
  if (errkind == 11 || errkind == 12) m.append("; this call has ").append(std::to_string(found));
  return note;
}

// The console's lines of a call: "HEAD%12s, Line %5d" with the file and the
// line number, then `a`, `b`, `c` and a line feed. A Verified line is
// "Verified " ... ": ", "" or "pass ", the call; an error's block is
// "\n***   ERROR   ***  in " ... ":\n", the whole line, "". There is one for
// most calls of a game, so it is written straight into the console's buffer;
// only a line that does not fit there (the console is not open) goes
// through the formatter.
constexpr Format kCallLine = "%s%12s, Line %5d%s%s%s\n";

// Inlined at its two calls, where the head and `a` are constants.
[[gnu::always_inline]] inline void callline(Channel& console, std::string_view head, std::string_view file,
                                            long linenum, std::string_view a, std::string_view b, std::string_view c) {
  char digits[24];
  const std::string_view number = decimal(linenum, digits);
  const std::size_t filepad = file.size() < 12 ? 12 - file.size() : 0;
  const std::size_t numberpad = number.size() < 5 ? 5 - number.size() : 0;
  char* const begin = console.room(head.size() + filepad + file.size() + 7 + numberpad + number.size() + a.size() +
                                   b.size() + c.size() + 1);
  if (begin == nullptr) {
    say(console, kCallLine, {head, file, linenum, a, b, c});
    return;
  }
  char* out = begin;
  const auto text = [&out](std::string_view t) {
    std::memcpy(out, t.data(), t.size());
    out += t.size();
  };
  text(head);
  std::memset(out, ' ', filepad);
  out += filepad;
  text(file);
  text(", Line ");
  std::memset(out, ' ', numberpad);
  out += numberpad;
  text(number);
  text(a);
  text(b);
  text(c);
  *out++ = '\n';
  console.wrote(static_cast<std::size_t>(out - begin));
}

}  // namespace

bool prev(const Rules& rules, const char* line, long pos, std::string_view keyword) {
  if (pos == 0) return false;
  long i = pos - 1;
  while (rules.blank.has(line[i]) && i > 0) --i;
  const long length = static_cast<long>(keyword.size());
  if (i < length - 1) return false;
  const long begin = i - length + 1;
  if (std::string_view(line + begin, keyword.size()) != keyword) return false;
  if (begin > 0 && is_alnum(line[begin - 1])) return false;
  return true;
}

bool chcall(Checking& c, const char* line, long pos, int form, long lastact, long lastprefix) {
  const long prefix = static_cast<long>(prefixlength(c.rules, form));
  const long start = pos - prefix;
  const auto& vact = c.table.vact;
  Report& out = c.out;
  // True when a prefix text begins at or after `from`.
  const auto ahead = [lastprefix](long from) { return lastprefix >= from; };
  // An error of kind `errkind` on the action of entry `entry`: its record,
  // its finding with the note of where the action is defined, and its block
  // on the console; `found` is the count of a count error.
  const auto report = [&](long errkind, long entry, long found) {
    const ActionEntry& action = vact[static_cast<std::size_t>(entry)];
    Detail detail{action.name};
    if (out.findings != nullptr) {
      if (errkind == 11 || errkind == 12) {
        detail.expected = required(action.kind, form, action.disambig);
        detail.found = found;
      }
      detail.related.push_back(definednote(c, action, form, errkind, found));
    }
    errprint(out, c.table, errkind, action.verb, line + start, std::move(detail));
    callline(*out.console, "\n***   ERROR   ***  in ", out.at.file(), out.at.linenum, ":\n", line, "");
  };

  // The index gives the entry's kind and name length itself: the entry is
  // read only to report an error.
  const ActionIndex::Found match = lastact < 0 ? ActionIndex::Found{} : c.table.actions.lookup(line + pos);
  if (match.index < 0 || match.index > lastact) {
    if (lastact < 0) return false;
    if (c.rules.wrong_case) {
      // The word after the prefix may name an action in another case.
      const long near = c.table.actions.folded(line + pos);
      if (near >= 0 && near <= lastact) {
        ++out.TOTcalls;
        report(31, near, -1);
        return ahead(pos + static_cast<long>(vact[static_cast<std::size_t>(near)].name.size()));
      }
    }
    return ahead(pos + static_cast<long>(vact[static_cast<std::size_t>(lastact)].name.size()));
  }
  const long namelength = static_cast<long>(match.length);

  ++out.TOTcalls;
  const bool ioform = match.kind == 'd' && (form == 2 || form == 4);
  // An error on the action's verb, and the look-ahead from just after the
  // action name.
  long n = -1;  // the count of the argument list, once it is read
  const auto fault = [&](long errkind) {
    report(errkind, match.index, n);
    return ahead(pos + namelength);
  };
  // A Verified line showing the call from its prefix up to `end`.
  const auto verified = [&](std::string_view lead, long end) {
    if (out.quiet) return;
    callline(*out.console, "Verified ", out.at.file(), out.at.linenum, ": ", lead,
             std::string_view(line + start, static_cast<std::size_t>(end - start)));
  };

  // A redirection (doBreak -> heads) names another object's method: no
  // argument list, and it goes before the pass test.
  if (!c.rules.redirect.empty()) {
    long k = pos + namelength;
    while (c.rules.blank.has(line[k])) ++k;
    if (begins(line + k, c.rules.redirect)) {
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
  const char* closing = nullptr;
  n = countargs(c.rules, line + pos, static_cast<std::size_t>(namelength), &closing);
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
  // A well-formed list has its ')': the call text ends there.
  const long close = static_cast<long>(closing - line);
  verified("", close + 1);
  return ahead(close + prefix + 1);
}

}  // namespace paldrune
