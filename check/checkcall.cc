#include "check/checkcall.h"

#include <cstring>
#include <string>
#include <string_view>

#include "scan/rules.h"
#include "verbs/argcount.h"

namespace paldrune {

namespace {

// The text of the call prefix of form `form`.
std::string_view prefixtext(const Rules& rules, CallForm form) {
  for (const PrefixRule& p : rules.prefixes) {
    if (p.form == form) return p.text;
  }
  return {};
}

}  // namespace

bool keywordbefore(const Rules& rules, const char* line, long pos, std::string_view keyword) {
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

bool checkcall(Checking& c, const char* line, long pos, CallForm form, long lastprefix) {
  const long prefix = static_cast<long>(prefixlength(c.rules, form));
  const long start = pos - prefix;
  const auto& actions = c.table.actions;
  // True when a prefix text begins at or after `from`.
  const auto ahead = [lastprefix](long from) { return lastprefix >= from; };
  // An error of kind `errkind` on the action of entry `entry`; `found` is
  // the count of a count error.
  const auto report = [&](FindingKind errkind, long entry, long found) {
    CallError error{errkind, entry, prefixtext(c.rules, form), form};
    if (errkind == FindingKind::too_many_arguments || errkind == FindingKind::too_few_arguments) {
      error.expected = arguments(actions[static_cast<std::size_t>(entry)].kind, form);
      error.found = found;
    }
    error.text = line + start;
    error.line = line;
    ++c.counts.errors;
    c.events.callerror(c.at, error);
  };

  if (actions.empty()) return false;
  // The index gives the entry's kind and name length itself: the entry is
  // read only to report an error.
  const ActionIndex::Found match = c.table.actionindex.lookup(line + pos);
  if (match.index < 0) {
    if (c.rules.wrong_case) {
      // The word after the prefix may name an action in another case.
      const long near = c.table.actionindex.folded(line + pos);
      if (near >= 0) {
        ++c.counts.calls;
        report(FindingKind::wrong_case, near, -1);
        return ahead(pos + static_cast<long>(actions[static_cast<std::size_t>(near)].name.size()));
      }
    }
    // No action is named: the look-ahead starts as far after the prefix as
    // the last action's name is long.
    return ahead(pos + static_cast<long>(actions.back().name.size()));
  }
  const long namelength = static_cast<long>(match.length);

  ++c.counts.calls;
  const bool nomethod = arguments(match.kind, form) == 0;  // a doAction's verIo or io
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
      if (nomethod) return fault(FindingKind::io_form);
      verified("", k);
      return ahead(k);
    }
  }
  const char* closing = nullptr;
  const ArgCount args = countargs(c.rules, line + pos, static_cast<std::size_t>(namelength), &closing);
  n = args.value();
  if (args.is(ArgCount::nolist) && keywordbefore(c.rules, line, start, c.rules.pass)) {
    const long end = pos + namelength;
    verified("pass ", end + (line[end] != '\0' ? 1 : 0));
    return ahead(end + prefix + 1);
  }
  if (args.is(ArgCount::nolist) || args.is(ArgCount::unclosed)) return fault(FindingKind::call_syntax);
  if (args.is(ArgCount::illegalname)) return fault(FindingKind::call_name);
  if (nomethod) return fault(FindingKind::io_form);
  const long needed = arguments(match.kind, form);
  if (n < needed) return fault(FindingKind::too_few_arguments);
  if (n > needed) return fault(FindingKind::too_many_arguments);
  // A well-formed list has its ')': the call text ends there.
  const long close = static_cast<long>(closing - line);
  verified("", close + 1);
  return ahead(close + prefix + 1);
}

}  // namespace paldrune
