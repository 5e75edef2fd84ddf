#include "verbs/definitions.h"

#include <cstring>
#include <new>
#include <string_view>

#include "report/errors.h"
#include "verify/argcount.h"

namespace paldrune {

namespace {

constexpr const char* kNameQuotes = "\nEmpty or unmatched quotes in verb name definition:\n";
constexpr const char* kActionQuotes = "\nUnmatched quotes in verb action definition:\n";

// Prints `message`, records the faulty definition (kind 2) and, for a fatal
// fault, ends the run with `code`.
void quotefault(Run& run, const char* message, long verb, const char* text, long code) {
  say(*run.console, message);
  errprint(run, 2, verb, text);
  if (code != 0) errexit(run, code, "Fatal error.\n");
}

}  // namespace

long newverb(Run& run, long last, const char* ident) {
  const long n = last + 1;
  try {
    run.table.vname.push_back(VerbEntry{ident, run.curfile});
  } catch (const std::bad_alloc&) {
    outofmemory(run, 11);
  }
  say(run.fsum, "\nDefine VERB: %-35s[ File: %Fs, Line %d ]\n",
      {ident, run.filename[static_cast<std::size_t>(run.curfile)].name, run.linenum});
  return n;
}

QuotedWord readword(const char* open) {
  const char* s = open + 1;
  const char* close = std::strchr(s, '\'');
  if (close == nullptr) return {QuotedWord::unclosed, s, 0, s};
  // For an empty pair e is the opening quote itself, before s.
  const char* e = close - 1;
  while (s < e && *s == ' ') ++s;
  while (s < e && *e == ' ') --e;
  if (*s == ' ') return {QuotedWord::blank, s, 0, e};
  const std::size_t length = e >= s ? static_cast<std::size_t>(e - s + 1) : 0;
  return {QuotedWord::ok, s, length, e};
}

long verbsyn(Run& run, long lastword, long verb, const char* text) {
  const char* quote = std::strchr(text, '\'');
  if (quote == nullptr) quotefault(run, kNameQuotes, verb, text, 0);
  while (quote != nullptr) {
    const QuotedWord w = readword(quote);
    if (w.status == QuotedWord::unclosed) quotefault(run, kNameQuotes, verb, text, 20);
    if (w.status == QuotedWord::blank) quotefault(run, kNameQuotes, verb, text, 21);
    ++lastword;
    try {
      run.table.vword.push_back(WordEntry{std::string(w.start, w.length), verb});
      run.table.words.add(run.table.vword.back().word, lastword);
    } catch (const std::bad_alloc&) {
      outofmemory(run, 12);
    }
    // The next word opens at the quote after the first quote at or after the
    // word's end: after an empty pair, at that pair's closing quote.
    quote = std::strchr(std::strchr(w.last, '\'') + 1, '\'');
  }
  run.fsum.put(text);
  return lastword;
}

long oAction(Run& run, long lastact, long verb, const char* text) {
  const char* quote = std::strchr(text, '\'');
  if (quote == nullptr) {
    quotefault(run, kActionQuotes, verb, text, 0);
    return lastact;
  }
  const QuotedWord w = readword(quote);
  if (w.status == QuotedWord::unclosed) quotefault(run, kActionQuotes, verb, text, 22);
  if (w.status == QuotedWord::blank) quotefault(run, kNameQuotes, verb, text, 23);
  const std::string_view name(w.start, w.length);
  const long n = lastact + 1;
  const std::vector<long>* same = nullptr;
  try {
    same = &run.table.actions.add(name, n, text[0]);
    run.table.vact.push_back(ActionEntry{std::string(name), text[0], verb});
  } catch (const std::bad_alloc&) {
    outofmemory(run, 13);
  }
  for (std::size_t k = 0; k + 1 < same->size(); ++k) {
    const long other = run.table.vact[static_cast<std::size_t>((*same)[k])].verb;
    if (other == verb) continue;
    say(*run.console, "\nNote: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n",
        {name, verbname(run, other), verbname(run, verb)});
    say(run.ferr,
        "Duplicate Verb Action: '%s' used by both of the following:\n"
        "Verb = '%s', defined in file %s\nVerb = '%s', defined in file %s\n\n",
        {name, verbname(run, other), verbfile(run, other), verbname(run, verb), verbfile(run, verb)});
  }
  run.fsum.put(text);
  return n;
}

long action(Run& run, long verb, const char* text) {
  const long n = argcount(text);
  if (n == 1) {
    ++run.actoraction;
  } else if (n >= 2) {
    errprint(run, 11, verb, text);
  } else if (n == 0) {
    errprint(run, 12, verb, text);
  } else if (n == -3) {
    errprint(run, 3, verb, text);
  } else {
    errprint(run, 2, verb, text);
  }
  run.fsum.put(text);
  return verb;
}

}  // namespace paldrune
