#include "verbs/definitions.h"

#include <cstring>
#include <new>
#include <string_view>

#include "driver/rules.h"
#include "report/classic.h"
#include "verify/argcount.h"

namespace paldrune {

namespace {

constexpr std::string_view kNameFinding = "Empty or unmatched quotes in verb name definition";
constexpr std::string_view kActionFinding = "Unmatched quotes in verb action definition";
// The words that may stand before an object's identifier in its header.
constexpr std::string_view kClassWord = "class";
constexpr std::string_view kReplaceWord = "replace";

// Tells of quotes that are wrong (of an action when `action` is set, else of
// verb names), records the faulty definition (kind 2) and, for a fatal
// fault, ends the run with `code`.
void quotefault(Checking& c, bool action, std::string_view finding, long verb, const char* text, long code) {
  classic::badquotes(c.out, action);
  errprint(c.out, c.table, FindingKind::definition_syntax, verb, text);
  if (code != 0) {
    reportfinding(c.out, FindingKind::fatal, Severity::fatal, std::string(finding), hereplace(c.out));
    errexit(c.out, code, "Fatal error.\n");
  }
}

// True when `word` is nonempty and `text` begins with it.
bool opens(const char* text, std::string_view word) { return !word.empty() && begins(text, word); }

// Where the quoted words of the definition `text` end: at the first comment
// that stands outside single quotes, when the rules end quoted text there,
// and otherwise at the terminator. The quotes open and close in their order
// on the line.
const char* quotelimit(const Rules& rules, const char* text) {
  const char* p = text;
  if (!rules.quotes_end_at_comments) return p + std::strlen(p);
  bool quoted = false;
  for (; *p != '\0'; ++p) {
    if (*p == '\'') {
      quoted = !quoted;
    } else if (!quoted && (opens(p, rules.line_comment) || opens(p, rules.comment_open))) {
      break;
    }
  }
  return p;
}

// The first single quote in [from, limit); nullptr when there is none.
const char* quotebefore(const char* from, const char* limit) {
  if (from >= limit) return nullptr;
  return static_cast<const char*>(std::memchr(from, '\'', static_cast<std::size_t>(limit - from)));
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

}  // namespace

long headertest(Checking& c, long lastverb, char* line, long j) {
  const Rules& rules = c.rules;
  // The identifier before the colon and its blanks. Most colons (":=" among
  // them) follow none that ends in the verb suffix, and the line up to the
  // colon tells so before the identifier is looked for (the suffix holds no
  // byte that ends one); nothing is written for them.
  long end = j - 1;
  while (end > 0 && rules.blank.has(line[end])) --end;
  if (!verbident(rules, std::string_view(line, static_cast<std::size_t>(end + 1)))) return lastverb;
  long k = end;
  while (k >= 0 && !rules.ident_ends.has(line[k])) --k;
  char* ident = line + k + 1;
  const Before before = rules.object_headers ? objectprefix(rules, line, ident) : Before::nothing;
  if (before == Before::other) return lastverb;
  // The identifier ends the line's text from here on, up to the colon.
  std::memset(line + end + 1, '\0', static_cast<std::size_t>(j - end));
  if (before == Before::replaceword && rules.replaces) discardverbs(c.table, ident);
  return newverb(c, lastverb, ident);
}

void discardverbs(VerbTable& table, std::string_view name) {
  for (std::size_t v = 0; v < table.vname.size(); ++v) {
    VerbEntry& entry = table.vname[v];
    if (!entry.live || entry.name != name) continue;
    entry.live = false;
    const long verb = static_cast<long>(v);
    discardnames(table, verb);
    for (std::size_t a = 0; a < table.vact.size(); ++a) {
      ActionEntry& act = table.vact[a];
      if (act.live && act.verb == verb) {
        act.live = false;
        table.actions.discard(act.name, static_cast<long>(a));
      }
    }
  }
}

void discardnames(VerbTable& table, long verb) {
  for (WordEntry& w : table.vword) {
    if (w.verb == verb) w.live = false;
  }
}

bool modifyverb(Checking& c, long& lastverb, long& verb, const char* after) {
  const Rules& rules = c.rules;
  const char* p = after;
  if (!rules.blank.has(*p)) return false;
  while (rules.blank.has(*p)) ++p;
  const char* end = p;
  while (*end != '\0' && rules.word.has(*end)) ++end;
  const std::string_view ident(p, static_cast<std::size_t>(end - p));
  if (ident.empty() || !verbident(rules, ident)) return false;
  for (long v = lastverb; v >= 0; --v) {
    const VerbEntry& entry = c.table.vname[static_cast<std::size_t>(v)];
    if (entry.live && entry.name == ident) {
      classic::verbheader(c.out, ident, true);
      verb = v;
      return true;
    }
  }
  verb = lastverb = newverb(c, lastverb, std::string(ident).c_str());
  return true;
}

long newverb(Checking& c, long last, const char* ident) {
  const long n = last + 1;
  try {
    c.table.vname.push_back(VerbEntry{ident, c.out.at.curfile});
  } catch (const std::bad_alloc&) {
    outofmemory(c.out, 11);
  }
  classic::verbheader(c.out, ident, false);
  return n;
}

QuotedWord readword(const Rules& rules, const char* open, const char* limit) {
  const char* s = open + 1;
  const char* close = limit == nullptr ? std::strchr(s, '\'') : quotebefore(s, limit);
  if (close == nullptr) return {QuotedWord::unclosed, s, 0, s};
  // For an empty pair e is the opening quote itself, before s.
  const char* e = close - 1;
  while (s < e && rules.blank.has(*s)) ++s;
  while (s < e && rules.blank.has(*e)) --e;
  if (rules.blank.has(*s)) return {QuotedWord::blank, s, 0, e};
  const std::size_t length = e >= s ? static_cast<std::size_t>(e - s + 1) : 0;
  return {QuotedWord::ok, s, length, e};
}

long verbsyn(Checking& c, long lastword, long verb, const char* text) {
  const char* limit = quotelimit(c.rules, text);
  const char* quote = quotebefore(text, limit);
  if (quote == nullptr) quotefault(c, false, kNameFinding, verb, text, 0);
  while (quote != nullptr) {
    const QuotedWord w = readword(c.rules, quote, limit);
    if (w.status == QuotedWord::unclosed) quotefault(c, false, kNameFinding, verb, text, 20);
    if (w.status == QuotedWord::blank) quotefault(c, false, kNameFinding, verb, text, 21);
    ++lastword;
    try {
      c.table.vword.push_back(WordEntry{std::string(w.start, w.length), verb, c.out.at.curfile, c.out.at.line});
      c.table.words.add(c.table.vword.back().word, lastword);
    } catch (const std::bad_alloc&) {
      outofmemory(c.out, 12);
    }
    // The next word opens at the quote after the first quote at or after the
    // word's end: after an empty pair, at that pair's closing quote.
    quote = quotebefore(quotebefore(w.last, limit) + 1, limit);
  }
  classic::definitionline(c.out, text);
  return lastword;
}

long oAction(Checking& c, long lastact, long verb, const char* text) {
  const char* limit = quotelimit(c.rules, text);
  const char* quote = quotebefore(text, limit);
  if (quote == nullptr) {
    quotefault(c, true, kActionFinding, verb, text, 0);
    return lastact;
  }
  const QuotedWord w = readword(c.rules, quote, limit);
  if (w.status == QuotedWord::unclosed) quotefault(c, true, kActionFinding, verb, text, 22);
  if (w.status == QuotedWord::blank) quotefault(c, false, kNameFinding, verb, text, 23);
  const std::string_view name(w.start, w.length);
  const std::string_view flag = c.rules.disambig;
  const bool disambig = text[0] == 'i' && !flag.empty() &&
                        std::string_view(text, static_cast<std::size_t>(quote - text)).find(flag) != std::string_view::npos;
  const long n = lastact + 1;
  const std::vector<long>* same = nullptr;
  try {
    same = &c.table.actions.add(name, n, text[0], disambig);
    c.table.vact.push_back(
        ActionEntry{std::string(name), text[0], verb, disambig, true, c.out.at.curfile, c.out.at.line});
  } catch (const std::bad_alloc&) {
    outofmemory(c.out, 13);
  }
  if (c.rules.redefines) {
    // The verb's earlier action of this name is redefined: the new one takes
    // its place. The definitions before the first verb header are one verb's
    // too.
    for (std::size_t k = 0; k + 1 < same->size(); ++k) {
      const long e = (*same)[k];
      ActionEntry& earlier = c.table.vact[static_cast<std::size_t>(e)];
      if (earlier.live && earlier.verb == verb) {
        earlier.live = false;
        c.table.actions.discard(name, e);
      }
    }
  }
  for (std::size_t k = 0; k + 1 < same->size(); ++k) {
    const ActionEntry& entry = c.table.vact[static_cast<std::size_t>((*same)[k])];
    if (!entry.live) continue;
    const long other = entry.verb;
    if (other == verb) continue;
    classic::sharedaction(c.out, name, verbname(c.table, other), verbfile(c.out, c.table, other), verbname(c.table, verb),
                          verbfile(c.out, c.table, verb));
  }
  classic::definitionline(c.out, text);
  return n;
}

long action(Checking& c, long verb, const char* text) {
  // The list follows the keyword that begins the text.
  const KeywordRule* keyword = keywordat(c.rules, text);
  const long n = countargs(c.rules, text, keyword == nullptr ? 0 : keyword->text.size());
  if (n == 1) {
    ++c.out.actoraction;
  } else if (n >= 2) {
    errprint(c.out, c.table, FindingKind::too_many_arguments, verb, text);
  } else if (n == 0) {
    errprint(c.out, c.table, FindingKind::too_few_arguments, verb, text);
  } else if (n == -3) {
    errprint(c.out, c.table, FindingKind::definition_name, verb, text);
  } else {
    errprint(c.out, c.table, FindingKind::definition_syntax, verb, text);
  }
  classic::definitionline(c.out, text);
  return verb;
}

}  // namespace paldrune
