#include "verbs/definitions.h"

#include <cstring>
#include <new>
#include <string_view>

#include "scan/rules.h"
#include "verbs/argcount.h"

namespace paldrune {

namespace {

// The words that may stand before an object's identifier in its header.
constexpr std::string_view kClassWord = "class";
constexpr std::string_view kReplaceWord = "replace";

// Records an error of kind `kind` in the definition `text` of verb `verb`.
void definitionerror(Checking& c, FindingKind kind, long verb, const char* text) {
  ++c.counts.errors;
  c.events.definitionerror(c.at, kind, verb, text);
}

// Tells of quotes that are wrong (of an action when `action` is set, else of
// verb names) and records the faulty definition (kind 2).
void quotefault(Checking& c, bool action, long verb, const char* text) {
  c.events.badquotes(action);
  definitionerror(c, FindingKind::definition_syntax, verb, text);
}

// The same for quotes that end the run, with `code`.
void quotestop(Checking& c, bool action, long verb, const char* text, FatalCode code) {
  quotefault(c, action, verb, text);
  c.events.quotestop(c.at, action, code);
}

// True when `word` is nonempty and `text` begins with it.
bool opens(const char* text, std::string_view word) { return !word.empty() && begins(text, word); }

// Where the quoted words of the definition `text` end: at the first comment
// that stands outside word quotes, when the rules end quoted text there,
// and otherwise at the terminator. The quotes open and close in their order
// on the line.
const char* quotelimit(const Rules& rules, const char* text) {
  const char* p = text;
  if (!rules.quotes_end_at_comments) return p + std::strlen(p);
  bool quoted = false;
  for (; *p != '\0'; ++p) {
    if (*p == rules.word_quote) {
      quoted = !quoted;
    } else if (!quoted && (opens(p, rules.line_comment) || opens(p, rules.comment_open))) {
      break;
    }
  }
  return p;
}

// The first word quote in [from, limit); nullptr when there is none.
const char* quotebefore(const Rules& rules, const char* from, const char* limit) {
  if (from >= limit) return nullptr;
  return static_cast<const char*>(std::memchr(from, rules.word_quote, static_cast<std::size_t>(limit - from)));
}

// What stands before an object's identifier in its header.
enum class Before { nothing, classword, replaceword, other };

// What [from, to) holds: nothing but blanks, or blanks and one of the words
// that may stand before an object's identifier, or something else.
Before objectprefix(const Rules& rules, const char* from, const char* to) {
  while (from < to && rules.blank.has(*from)) ++from;
  while (from < to && rules.blank.has(to[-1])) --to;
  const std::string_view before(from, static_cast<std::size_t>(to - from));
  if (before.empty()) return Before::nothing;
  if (before == kClassWord) return Before::classword;
  if (before == kReplaceWord) return Before::replaceword;
  return Before::other;
}

// True when `name` ends in the rules' verb suffix.
bool verbident(const Rules& rules, std::string_view name) {
  // Most identifiers are no verb's: the last byte tells.
  const std::string_view suffix = rules.verb_suffix;
  return name.size() >= suffix.size() && (suffix.empty() || name.back() == suffix.back()) && name.ends_with(suffix);
}

// The preposition of the ioAction line `text` whose name's opening quote is
// at `quote`: what the parentheses right after the keyword (and blanks)
// hold, without the blanks at its edges; "" when no parenthesis opens there
// or none closes before the quote.
std::string_view preposition(const Rules& rules, const char* text, const char* quote) {
  const KeywordRule* keyword = keywordat(rules, text);
  const char* p = text + (keyword == nullptr ? 0 : keyword->text.size());
  while (p < quote && rules.blank.has(*p)) ++p;
  if (p >= quote || *p != '(') return {};
  const char* close = static_cast<const char*>(std::memchr(p, ')', static_cast<std::size_t>(quote - p)));
  if (close == nullptr) return {};
  const char* s = p + 1;
  const char* e = close;
  while (s < e && rules.blank.has(*s)) ++s;
  while (s < e && rules.blank.has(e[-1])) --e;
  return std::string_view(s, static_cast<std::size_t>(e - s));
}

}  // namespace

long headertest(Checking& c, const char* line, long j) {
  const Rules& rules = c.rules;
  // The identifier before the colon and its blanks. Most colons (":=" among
  // them) follow none that ends in the verb suffix, and the line up to the
  // colon tells so before the identifier is looked for (the suffix holds no
  // byte that ends one).
  long end = j - 1;
  while (end > 0 && rules.blank.has(line[end])) --end;
  if (!verbident(rules, std::string_view(line, static_cast<std::size_t>(end + 1)))) return -1;
  long k = end;
  while (k >= 0 && !rules.ident_ends.has(line[k])) --k;
  const char* start = line + k + 1;
  const std::string_view ident(start, static_cast<std::size_t>(end - k));
  const Before before = rules.object_headers ? objectprefix(rules, line, start) : Before::nothing;
  if (before == Before::other) return -1;
  if (before == Before::replaceword && rules.replaces) c.table.discardverbs(ident);
  return newverb(c, ident);
}

bool modifyverb(Checking& c, long& verb, const char* after) {
  const Rules& rules = c.rules;
  const char* p = after;
  if (!rules.blank.has(*p)) return false;
  while (rules.blank.has(*p)) ++p;
  const char* end = p;
  while (*end != '\0' && rules.word.has(*end)) ++end;
  const std::string_view ident(p, static_cast<std::size_t>(end - p));
  if (ident.empty() || !verbident(rules, ident)) return false;
  if (const long v = c.table.liveverb(ident); v >= 0) {
    c.events.verbheader(c.at, ident, true);
    verb = v;
    return true;
  }
  verb = newverb(c, ident);
  return true;
}

long newverb(Checking& c, std::string_view ident) {
  long n = -1;
  try {
    n = c.table.addverb(ident, c.at.file, c.at.line);
  } catch (const std::bad_alloc&) {
    c.events.outofmemory(c.at, FatalCode::no_memory_for_verb);
  }
  c.events.verbheader(c.at, ident, false);
  return n;
}

QuotedWord readword(const Rules& rules, const char* open, const char* limit) {
  const char* s = open + 1;
  const char* close = limit == nullptr ? std::strchr(s, rules.word_quote) : quotebefore(rules, s, limit);
  if (close == nullptr) return {QuotedWord::unclosed, s, 0, s};
  // For an empty pair e is the opening quote itself, before s.
  const char* e = close - 1;
  while (s < e && rules.blank.has(*s)) ++s;
  while (s < e && rules.blank.has(*e)) --e;
  if (rules.blank.has(*s)) return {QuotedWord::blank, s, 0, e};
  const std::size_t length = e >= s ? static_cast<std::size_t>(e - s + 1) : 0;
  return {QuotedWord::ok, s, length, e};
}

void verbnames(Checking& c, long verb, const char* text) {
  const char* limit = quotelimit(c.rules, text);
  const char* quote = quotebefore(c.rules, text, limit);
  if (quote == nullptr) quotefault(c, false, verb, text);
  while (quote != nullptr) {
    const QuotedWord w = readword(c.rules, quote, limit);
    if (w.status == QuotedWord::unclosed) quotestop(c, false, verb, text, FatalCode::unclosed_verb_name);
    if (w.status == QuotedWord::blank) quotestop(c, false, verb, text, FatalCode::blank_verb_name);
    try {
      c.table.addword(std::string_view(w.start, w.length), verb, c.at.file, c.at.line);
    } catch (const std::bad_alloc&) {
      c.events.outofmemory(c.at, FatalCode::no_memory_for_verb_name);
    }
    // The next word opens at the quote after the first quote at or after the
    // word's end: after an empty pair, at that pair's closing quote.
    quote = quotebefore(c.rules, quotebefore(c.rules, w.last, limit) + 1, limit);
  }
  c.events.definitionline(text);
}

void verbaction(Checking& c, long verb, ActionKind kind, const char* text) {
  const char* limit = quotelimit(c.rules, text);
  const char* quote = quotebefore(c.rules, text, limit);
  if (quote == nullptr) {
    quotefault(c, true, verb, text);
    return;
  }
  const QuotedWord w = readword(c.rules, quote, limit);
  if (w.status == QuotedWord::unclosed) quotestop(c, true, verb, text, FatalCode::unclosed_action_name);
  // A blank name is told with the message of the verb names, the one that
  // speaks of empty quotes: the action's speaks of unmatched ones alone.
  if (w.status == QuotedWord::blank) quotestop(c, false, verb, text, FatalCode::blank_action_name);
  const std::string_view name(w.start, w.length);
  const std::string_view flag = c.rules.disambig;
  if (kind == ActionKind::ioaction && !flag.empty() &&
      std::string_view(text, static_cast<std::size_t>(quote - text)).find(flag) != std::string_view::npos) {
    kind = ActionKind::ioaction_dobj_first;
  }
  const std::string_view prep = kind == ActionKind::doaction ? std::string_view() : preposition(c.rules, text, quote);
  SameName same;
  try {
    same = c.table.addaction(name, kind, verb, c.at.file, c.at.line, prep);
  } catch (const std::bad_alloc&) {
    c.events.outofmemory(c.at, FatalCode::no_memory_for_action);
  }
  // The entries of the name before the new one, the last.
  const long added = static_cast<long>(c.table.actions.size()) - 1;
  if (c.rules.redefines) {
    // The verb's earlier action of this name is redefined: the new one takes
    // its place. The definitions before the first verb header are one verb's
    // too.
    for (const long e : same) {
      if (e == added) break;
      if (c.table.actions[static_cast<std::size_t>(e)].verb == verb) c.table.discardaction(e);
    }
  }
  for (const long e : same) {
    if (e == added) break;
    const ActionEntry& entry = c.table.actions[static_cast<std::size_t>(e)];
    if (!entry.live) continue;
    const long other = entry.verb;
    if (other == verb) continue;
    c.events.sharedaction(c.at, name, other, verb);
  }
  c.events.definitionline(text);
}

void actionmethod(Checking& c, long verb, const char* text) {
  // The list follows the keyword that begins the text.
  const KeywordRule* keyword = keywordat(c.rules, text);
  const ArgCount args = countargs(c.rules, text, keyword == nullptr ? 0 : keyword->text.size());
  const long n = args.value();
  if (!args.counted()) {
    definitionerror(c, args.is(ArgCount::illegalname) ? FindingKind::definition_name : FindingKind::definition_syntax, verb,
                    text);
  } else if (n == 1) {
    ++c.counts.actoraction;
  } else if (n >= 2) {
    definitionerror(c, FindingKind::too_many_arguments, verb, text);
  } else {
    definitionerror(c, FindingKind::too_few_arguments, verb, text);
  }
  c.events.definitionline(text);
}

}  // namespace paldrune
