#include "check/chcall.h"

#include <cstring>
#include <string>
#include <string_view>

#include "scan/rules.h"
#include "verbs/argcount.h"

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

// The text of the call prefix of form `form`.
std::string_view prefixtext(const Rules& rules, int form) {
  for (const PrefixRule& p : rules.prefixes) {
    if (p.form == form) return p.text;
  }
  return {};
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
  if (begin > 0 && rules.pass_stop.has(line[begin - 1])) return false;
  return true;
}

bool chcall(Checking& c, const char* line, long pos, int form, long lastact, long lastprefix) {
  const long prefix = static_cast<long>(prefixlength(c.rules, form));
  const long start = pos - prefix;
  const auto& vact = c.table.vact;
  // True when a prefix text begins at or after `from`.
  const auto ahead = [lastprefix](long from) { return lastprefix >= from; };
  // An error of kind `errkind` on the action of entry `entry`; `found` is
  // the count of a count error.
  const auto report = [&](FindingKind errkind, long entry, long found) {
    CallError error{errkind, entry, prefixtext(c.rules, form), form};
    if (errkind == FindingKind::too_many_arguments || errkind == FindingKind::too_few_arguments) {
      const ActionEntry& action = vact[static_cast<std::size_t>(entry)];
      error.expected = required(action.kind, form, action.disambig);
      error.found = found;
    }
    error.text = line + start;
    error.line = line;
    ++c.counts.errors;
    c.events.callerror(c.at, error);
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
        ++c.counts.calls;
        report(FindingKind::wrong_case, near, -1);
        return ahead(pos + static_cast<long>(vact[static_cast<std::size_t>(near)].name.size()));
      }
    }
    return ahead(pos + static_cast<long>(vact[static_cast<std::size_t>(lastact)].name.size()));
  }
  const long namelength = static_cast<long>(match.length);

  ++c.counts.calls;
  const bool ioform = match.kind == 'd' && (form == 2 || form == 4);
  // An error on the action's verb, and the look-ahead from just after the
  // action name.
  long n = -1;  // the count of the argument list, once it is read
  const auto fault = [&](FindingKind errkind) {
    report(errkind, match.index, n);
    return ahead(pos + namelength);
  };
  // A Verified line showing the call from its prefix up to `end`.
  const auto verified = [&](std::string_view lead, long end) {
    c.events.verified(c.at, lead, std::string_view(line + start, static_cast<std::size_t>(end - start)));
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
      if (k == target) return fault(FindingKind::call_syntax);
      if (ioform) return fault(FindingKind::io_form);
      verified("", k);
      return ahead(k);
    }
  }
  const char* closing = nullptr;
  const ArgCount args = countargs(c.rules, line + pos, static_cast<std::size_t>(namelength), &closing);
  n = args.value();
  if (args.is(ArgCount::nolist) && prev(c.rules, line, start, c.rules.pass)) {
    const long end = pos + namelength;
    verified("pass ", end + (line[end] != '\0' ? 1 : 0));
    return ahead(end + prefix + 1);
  }
  if (args.is(ArgCount::nolist) || args.is(ArgCount::unclosed)) return fault(FindingKind::call_syntax);
  if (args.is(ArgCount::illegalname)) return fault(FindingKind::call_name);
  if (ioform) return fault(FindingKind::io_form);
  const long needed = required(match.kind, form, match.disambig);
  if (n < needed) return fault(FindingKind::too_few_arguments);
  if (n > needed) return fault(FindingKind::too_many_arguments);
  // A well-formed list has its ')': the call text ends there.
  const long close = static_cast<long>(closing - line);
  verified("", close + 1);
  return ahead(close + prefix + 1);
}

}  // namespace paldrune
