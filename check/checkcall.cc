#include "check/checkcall.h"

#include <cstring>
#include <optional>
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

namespace {

// One call being judged: the line, where the action name begins (`pos`) and
// where its prefix does (`start`), and the steps' shared reporting.
struct Call {
  Call(Checking& checking, const char* text, long at, CallForm callform, long last)
      : c(checking), line(text), pos(at), prefix(static_cast<long>(prefixlength(checking.rules, callform))),
        start(at - prefix), form(callform), lastprefix(last) {}

  Checking& c;
  const char* line;
  long pos;
  long prefix;  // the prefix's length
  long start;
  CallForm form;
  long lastprefix;  // where the line's last prefix text begins; -1 none

  // The look-ahead: true when a prefix text begins at or after `from`.
  bool ahead(long from) const { return lastprefix >= from; }

  // An error of kind `kind` on the action of entry `entry`; `found` is the
  // count of a count error.
  void report(FindingKind kind, long entry, long found) const {
    CallError error{kind, entry, prefixtext(c.rules, form), form};
    if (kind == FindingKind::too_many_arguments || kind == FindingKind::too_few_arguments) {
      error.expected = arguments(c.table.actions[static_cast<std::size_t>(entry)].kind, form);
      error.found = found;
    }
    error.text = line + start;
    error.line = line;
    ++c.counts.errors;
    c.events.callerror(c.at, error);
  }

  // A Verified line showing the call from its prefix up to `end`.
  void verified(std::string_view lead, long end) const {
    c.events.verified(c.at, lead, std::string_view(line + start, static_cast<std::size_t>(end - start)));
  }
};

// A call whose action the index found: its entry, kind and name length.
struct Named {
  const Call& call;
  ActionIndex::Found match;

  long namelength() const { return static_cast<long>(match.length); }
  // A doAction's verIo or io: the form names no method of the action.
  bool nomethod() const { return arguments(match.kind, call.form) == 0; }

  // An error on the action's verb (`found` the argument count, when one was
  // read), and the look-ahead from just after the action name.
  bool fault(FindingKind kind, long found = -1) const {
    call.report(kind, match.index, found);
    return call.ahead(call.pos + namelength());
  }
};

// No action's name stands after the prefix. Where the rules report the
// wrong case, a name that matches one when case is ignored is a call and an
// error; else the look-ahead starts as far after the prefix as the last
// action's name is long.
bool unnamed(const Call& call) {
  Checking& c = call.c;
  const auto& actions = c.table.actions;
  if (c.rules.wrong_case) {
    const long near = c.table.actionindex.folded(call.line + call.pos);
    if (near >= 0) {
      ++c.counts.calls;
      call.report(FindingKind::wrong_case, near, -1);
      return call.ahead(call.pos + static_cast<long>(actions[static_cast<std::size_t>(near)].name().size()));
    }
  }
  return call.ahead(call.pos + static_cast<long>(actions.back().name().size()));
}

// A redirection (doBreak -> heads) names another object's method: it takes
// no argument list, and it goes before the pass test. Returns the outcome,
// or nothing when no redirection follows the action name.
std::optional<bool> redirection(const Named& named) {
  const Call& call = named.call;
  const Rules& rules = call.c.rules;
  if (rules.redirect.empty()) return std::nullopt;
  const char* line = call.line;
  long k = call.pos + named.namelength();
  while (rules.blank.has(line[k])) ++k;
  if (!begins(line + k, rules.redirect)) return std::nullopt;
  k += static_cast<long>(rules.redirect.size());
  while (rules.blank.has(line[k])) ++k;
  const long target = k;
  while (line[k] != '\0' && rules.word.has(line[k])) ++k;
  if (k == target) return named.fault(FindingKind::call_syntax);
  if (named.nomethod()) return named.fault(FindingKind::io_form);
  call.verified("", k);
  return call.ahead(k);
}

// The argument list after the action name: a bare name after `pass`, or a
// list whose count the form must match.
bool argumentlist(const Named& named) {
  const Call& call = named.call;
  const Rules& rules = call.c.rules;
  const char* line = call.line;
  const char* closing = nullptr;
  const ArgCount args = countargs(rules, line + call.pos, static_cast<std::size_t>(named.namelength()), &closing);
  const long n = args.value();
  if (args.is(ArgCount::nolist) && keywordbefore(rules, line, call.start, rules.pass)) {
    const long end = call.pos + named.namelength();
    call.verified("pass ", end + (line[end] != '\0' ? 1 : 0));
    return call.ahead(end + call.prefix + 1);
  }
  if (args.is(ArgCount::nolist) || args.is(ArgCount::unclosed)) return named.fault(FindingKind::call_syntax, n);
  if (args.is(ArgCount::illegalname)) return named.fault(FindingKind::call_name, n);
  if (named.nomethod()) return named.fault(FindingKind::io_form, n);
  const long needed = arguments(named.match.kind, call.form);
  if (n < needed) return named.fault(FindingKind::too_few_arguments, n);
  if (n > needed) return named.fault(FindingKind::too_many_arguments, n);
  // A well-formed list has its ')': the call text ends there.
  const long close = static_cast<long>(closing - line);
  call.verified("", close + 1);
  return call.ahead(close + call.prefix + 1);
}

}  // namespace

bool checkcall(Checking& c, const char* line, long pos, CallForm form, long lastprefix) {
  if (c.table.actions.empty()) return false;
  const Call call(c, line, pos, form, lastprefix);
  // The index gives the entry's kind and name length itself: the entry is
  // read only to report an error.
  const ActionIndex::Found match = c.table.actionindex.lookup(line + pos);
  if (match.index < 0) return unnamed(call);
  ++c.counts.calls;
  const Named named{call, match};
  if (const std::optional<bool> redirected = redirection(named)) return *redirected;
  return argumentlist(named);
}

}  // namespace paldrune
