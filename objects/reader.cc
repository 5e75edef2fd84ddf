#include "objects/reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "scan/chars.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace paldrune::objects {

namespace {

// True when `s` is the text `w`: a compare the compiler makes inline.
template <std::size_t N>
constexpr bool is(std::string_view s, const char (&w)[N]) {
  if (s.size() != N - 1) return false;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (s[i] != w[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<HandlerName> handlername(std::string_view name) {
  // The method names begin with the call prefixes of the compiler reading;
  // a name begins with at most one of them.
  for (const PrefixRule& lead : kCompiler.prefixes) {
    if (name.size() <= lead.text.size() || name.substr(0, lead.text.size()) != lead.text) continue;
    const std::string_view action = name.substr(lead.text.size());
    if (action[0] < 'A' || action[0] > 'Z') return std::nullopt;
    if (lead.form == CallForm::action_do || lead.form == CallForm::action_io) {
      // The properties of a verb and of an object's synonyms and defaults.
      if (is(action, "Action") || is(action, "Synonym") || is(action, "Default")) return std::nullopt;
    }
    return HandlerName{lead.form, action};
  }
  return std::nullopt;
}

std::string methodname(CallForm form, std::string_view action) {
  std::string name;
  for (const PrefixRule& lead : kCompiler.prefixes) {
    if (lead.form == form) name = lead.text;
  }
  return name.append(action);
}

namespace {

// The classes of bytes in code.
enum class Class : std::uint8_t { blank, word, digit, dquote, squote, slash, punct, other };

constexpr auto kClasses = [] {
  std::array<Class, 256> t{};
  for (auto& c : t) c = Class::other;
  for (const unsigned char c : std::string_view(" \t\n\r\f\v", 6)) t[c] = Class::blank;
  t[0] = Class::blank;
  for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<std::size_t>(c)] = Class::word;
  for (int c = 'a'; c <= 'z'; ++c) t[static_cast<std::size_t>(c)] = Class::word;
  t['_'] = Class::word;
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = Class::digit;
  t['"'] = Class::dquote;
  t['\''] = Class::squote;
  t['/'] = Class::slash;
  for (const unsigned char c : std::string_view("!#$%&()*+,-.:;<=>?@[\\]^`{|}~")) t[c] = Class::punct;
  return t;
}();

constexpr Class classof(char c) { return kClasses[static_cast<unsigned char>(c)]; }
constexpr bool wordbyte(char c) {
  const Class k = classof(c);
  return k == Class::word || k == Class::digit;
}

// The operators of two bytes, taken as one token: -> := == != <= >= && || ++
// -- += -= *= /= << >> <>.
bool pairat(const char* p, const char* e) {
  if (p + 1 >= e) return false;
  const char b = p[1];
  switch (p[0]) {
    case '-': return b == '>' || b == '-' || b == '=';
    case ':': case '=': case '!': case '*': case '/': return b == '=';
    case '<': return b == '=' || b == '<' || b == '>';
    case '>': return b == '=' || b == '>';
    case '&': return b == '&';
    case '|': return b == '|';
    case '+': return b == '+' || b == '=';
    default: return false;
  }
}

// The words that may let a verification pass, or end it otherwise than by
// printing: one of them in a block that prints, and the block may not
// always refuse.
bool controlword(std::string_view w) {
  switch (w.empty() ? '\0' : w[0]) {
    case 'i': return is(w, "if") || is(w, "inherited");
    case 'e': return is(w, "else") || is(w, "exit") || is(w, "exitobj");
    case 'r': return is(w, "return");
    case 'p': return is(w, "pass");
    case 'a': return is(w, "abort") || is(w, "askdo") || is(w, "askio");
    case 'l': return is(w, "local");
    case 'f': return is(w, "for");
    case 'w': return is(w, "while");
    case 's': return is(w, "switch");
    case 'd': return is(w, "do");
    default: return false;
  }
}

// The first byte in [p, e) that is `a`, `b` or `c`; e when there is none.
// Strings are most of a game's text: they are passed over 16 bytes at a
// time where the build has SSE2.
const char* findany(const char* p, const char* e, char a, char b, char c) {
#ifdef __SSE2__
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  const __m128i vc = _mm_set1_epi8(c);
  while (e - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)), _mm_cmpeq_epi8(x, vc));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return p + std::countr_zero(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < e && *p != a && *p != b && *p != c) ++p;
  return p;
}

// The next byte at or after `p`, which stands where a token may begin, that
// may matter deep in a value: a bracket, a quote, a slash (a comment), a '>'
// (the end of code in a string), or the start of a word that begins with
// d, i, v or n (a handler's name, or "new"). Other words, numbers and
// operators are passed over.
const char* nextdeep(const char* p, const char* e) {
  const auto special = [](char c) {
    switch (c) {
      case '(': case ')': case '[': case ']': case '{': case '}': case '"': case '\'': case '/': case '>':
        return true;
      default:
        return false;
    }
  };
  const auto lead = [](char c) { return c == 'd' || c == 'i' || c == 'v' || c == 'n'; };
  if (p >= e) return e;
  if (special(*p) || lead(*p)) return p;
  // A word that begins here with another byte is passed over whole.
  if (wordbyte(*p)) {
    while (p < e && wordbyte(*p)) ++p;
    if (p >= e || special(*p)) return p;
  }
  ++p;
#ifdef __SSE2__
  const auto eq = [](__m128i x, char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
  // Bytes below `to` and at or above `from`, as signed bytes after a shift
  // by 128, so that a signed compare tests an unsigned range.
  const auto within = [](__m128i x, char from, char to) {
    const __m128i shift = _mm_set1_epi8(static_cast<char>(-128));
    const __m128i y = _mm_sub_epi8(x, _mm_set1_epi8(from));
    return _mm_cmplt_epi8(_mm_add_epi8(y, shift), _mm_set1_epi8(static_cast<char>(-128 + (to - from))));
  };
  while (e - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
    const __m128i brackets = _mm_or_si128(_mm_or_si128(_mm_or_si128(eq(x, '('), eq(x, ')')), _mm_or_si128(eq(x, '['), eq(x, ']'))),
                                          _mm_or_si128(eq(x, '{'), eq(x, '}')));
    const __m128i others = _mm_or_si128(_mm_or_si128(eq(x, '"'), eq(x, '\'')), _mm_or_si128(eq(x, '/'), eq(x, '>')));
    const __m128i leads = _mm_or_si128(_mm_or_si128(eq(x, 'd'), eq(x, 'i')), _mm_or_si128(eq(x, 'v'), eq(x, 'n')));
    const __m128i folded = _mm_or_si128(before, _mm_set1_epi8(0x20));
    const __m128i inword = _mm_or_si128(_mm_or_si128(within(folded, 'a', 'z' + 1), within(before, '0', '9' + 1)), eq(before, '_'));
    const __m128i hits = _mm_or_si128(_mm_or_si128(brackets, others), _mm_andnot_si128(inword, leads));
    const int mask = _mm_movemask_epi8(hits);
    if (mask != 0) return p + std::countr_zero(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  for (; p < e; ++p) {
    if (special(*p) || (lead(*p) && !wordbyte(p[-1]))) return p;
  }
  return e;
}

// The line feeds in [p, e).
long linefeeds(const char* p, const char* e) {
  long n = 0;
#ifdef __SSE2__
  // Each lane counts its line feeds (a compare gives -1) up to 255, and the
  // lanes are summed by a sum of absolute differences against zero.
  const __m128i feed = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  const auto sum = [&](__m128i lanes) {
    const __m128i s = _mm_sad_epu8(lanes, zero);
    return static_cast<long>(_mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4));
  };
  __m128i lanes = zero;
  int rounds = 0;
  while (e - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(x, feed));
    if (++rounds == 255) {
      n += sum(lanes);
      lanes = zero;
      rounds = 0;
    }
    p += 16;
  }
  n += sum(lanes);
#endif
  for (; p < e; ++p) n += *p == '\n' ? 1 : 0;
  return n;
}

Place placeat(long file, long line) { return Place{static_cast<std::int32_t>(file), static_cast<std::int32_t>(line)}; }

bool identifier(std::string_view s) {
  if (s.empty() || classof(s[0]) != Class::word) return false;
  return std::all_of(s.begin(), s.end(), wordbyte);
}

// A name that may be a handler's, to be tested by handlername(): the first
// bytes of verDo, verIo, do and io.
bool handlerlike(std::string_view s) {
  return s.size() > 2 && (s[0] == 'v' || s[0] == 'd' || s[0] == 'i');
}

constexpr bool bracket(char c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}'; }

// True when the word [p, q) matters deep in a value: a name that may be a
// handler's, or "new".
bool mattersdeep(const char* p, const char* q) {
  const char c = *p;
  if (c == 'd' || c == 'i' || c == 'v') return true;
  return c == 'n' && q - p == 3 && p[1] == 'e' && p[2] == 'w';
}

bool opener(std::string_view op) { return is(op, "(") || is(op, "[") || is(op, "{"); }
bool closer(std::string_view op) { return is(op, ")") || is(op, "]") || is(op, "}"); }

}  // namespace

void Reader::define(std::string_view name, std::string_view value) {
  const bool renames = identifier(value) && value != name;
  if (!renames && renamekeys_.find(name) < 0) return;
  bool fresh = false;
  const auto id = static_cast<std::size_t>(renamekeys_.insert(name, fresh));
  if (fresh) renamevalues_.emplace_back();
  renamevalues_[id] = renames ? std::string(value) : std::string();
  if (renames) renamelengths_ |= std::uint64_t{1} << std::min<std::size_t>(name.size(), 63);
  // A name that does not look like one that matters deep in a value, renamed
  // to one that does: such words are no longer passed over there.
  if (renames && !mattersdeep(name.data(), name.data() + name.size()) &&
      (handlername(value) || is(value, "new"))) {
    deeprenames_ = true;
  }
}

void Reader::directive(const char* line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* p = line + 1;
  while (blank(*p)) ++p;
  const char* word = p;
  while (is_letter(*p)) ++p;
  const std::string_view directive(word, static_cast<std::size_t>(p - word));
  if (!is(directive, "define") && !is(directive, "undef")) return;
  while (blank(*p)) ++p;
  const char* name = p;
  while (*p != '\0' && *p != '\n' && !blank(*p)) ++p;
  const std::string_view named(name, static_cast<std::size_t>(p - name));
  while (blank(*p)) ++p;
  const char* value = p;
  while (*p != '\0' && *p != '\n') ++p;
  std::string_view v(value, static_cast<std::size_t>(p - value));
  while (!v.empty() && (blank(v.back()) || v.back() == '\r')) v.remove_suffix(1);
  define(named, is(directive, "define") ? v : std::string_view{});
  if (!is(directive, "define")) return;
  // A macro's value is code wherever the macro stands, and a macro with
  // parameters is not expanded: the names in its value are uses here.
  for (std::size_t i = 0; i < v.size();) {
    std::size_t j = i + 1;
    if (wordbyte(v[i])) {
      while (j < v.size() && wordbyte(v[j])) ++j;
      if (classof(v[i]) == Class::word) use(v.substr(i, j - i));
    }
    i = j;
  }
}

void Reader::beginfile(long entry) {
  if (file_ != nullptr) counttill(countfrom_);
  files_.emplace_back();
  files_.back().entry = entry;
  file_ = &files_.back();
  countfrom_ = nullptr;
}

void Reader::endfile() {
  if (file_ == nullptr) return;
  if (!file_->carry.empty()) {
    std::string carry = std::move(file_->carry);
    file_->carry.clear();
    lines(carry.data(), carry.data() + carry.size());
  }
  // A string or comment does not go on into the file that includes this
  // one, nor does code between << and >>.
  if (file_->embed && depth_ > 0) --depth_;
  files_.pop_back();
  file_ = files_.empty() ? nullptr : &files_.back();
  countfrom_ = nullptr;
}

void Reader::text(const char* bytes, std::size_t n, TextKind kind) {
  if (file_ == nullptr || n == 0) return;
  FileState& f = *file_;
  if (kind != TextKind::code) {
    if (!f.carry.empty()) {
      std::string carry = std::move(f.carry);
      f.carry.clear();
      lines(carry.data(), carry.data() + carry.size());
    }
    f.line += linefeeds(bytes, bytes + n);
    return;
  }
  const char* p = bytes;
  const char* e = bytes + n;
  if (!f.carry.empty()) {
    // The rest of a line that an earlier run began.
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
    if (nl == nullptr) {
      f.carry.append(p, n);
      return;
    }
    std::string carry = std::move(f.carry);
    f.carry.clear();
    carry.append(p, static_cast<std::size_t>(nl + 1 - p));
    lines(carry.data(), carry.data() + carry.size());
    p = nl + 1;
  }
  if (p < e && e[-1] != '\n') {
    // A line that goes on in the next run is read whole, then.
    const char* cut = e;
    while (cut > p && cut[-1] != '\n') --cut;
    file_->carry.assign(cut, static_cast<std::size_t>(e - cut));
    e = cut;
  }
  if (p < e) lines(p, e);
}

void Reader::counttill(const char* e) {
  if (countfrom_ == nullptr || e < countfrom_) return;
  file_->line += linefeeds(countfrom_, e);
  countfrom_ = e;
}

Place Reader::candplace() {
  if (candat_ != nullptr) {
    candplace_.line = static_cast<std::int32_t>(lineat(candat_));
    candat_ = nullptr;
  }
  return candplace_;
}

long Reader::lineat(const char* at) {
  counttill(at);
  return file_->line;
}

void Reader::lines(const char* p, const char* e) {
  countfrom_ = p;
  FileState& f = *file_;
  while (p < e) {
    switch (f.lex) {
      case Lex::comment: {
        for (;;) {
          const char* star = static_cast<const char*>(std::memchr(p, '*', static_cast<std::size_t>(e - p)));
          if (star == nullptr) {
            p = e;
            break;
          }
          if (star + 1 < e && star[1] == '/') {
            p = star + 2;
            f.lex = Lex::code;
            break;
          }
          p = star + 1;
        }
        continue;
      }
      case Lex::dstring:
        while (p < e) {
          p = findany(p, e, '"', '\\', f.embed ? '"' : '<');
          if (p == e) break;
          const char c = *p;
          if (c == '"') {
            ++p;
            f.lex = Lex::code;
            break;
          }
          if (c == '\\') {
            p = std::min(p + 2, e);
            continue;
          }
          if (c == '<' && !f.embed && p + 1 < e && p[1] == '<') {
            token(Tok::embedopen, "<<", p);
            p += 2;
            f.embed = true;
            f.lex = Lex::code;
            break;
          }
          ++p;
        }
        continue;
      case Lex::sstring: {
        const char* from = p;
        for (;;) {
          p = findany(p, e, '\'', '\\', '\'');
          if (p >= e || *p == '\'') break;
          p += 2;  // an escape and the byte after it
        }
        if (p > e) p = e;
        if (!deep_) sbuf_.append(from, static_cast<std::size_t>(p - from));
        if (p < e) {
          f.lex = Lex::code;
          if (!deep_) token(Tok::sstring, sbuf_, p);
          ++p;
        }
        continue;
      }
      case Lex::code:
        break;
    }
    if (deep_ && !verifying_ && !afternew_ && !deeprenames_) {
      p = nextdeep(p, e);
      if (p >= e) break;
    }
    const char c = *p;
    switch (classof(c)) {
      case Class::blank:
      case Class::other:
        ++p;
        break;
      case Class::word: {
        const char* q = p + 1;
        while (q < e && wordbyte(*q)) ++q;
        if (deep_ && !afternew_ && !mayrename(static_cast<std::size_t>(q - p))) {
          if (verifying_ && controlword(std::string_view(p, static_cast<std::size_t>(q - p)))) {
            controlled_ = true;
            verifying_ = false;
          }
          if (!mattersdeep(p, q)) {
            p = q;
            break;
          }
        }
        ident(std::string_view(p, static_cast<std::size_t>(q - p)), p);
        p = q;
        break;
      }
      case Class::digit: {
        const char* q = p + 1;
        while (q < e && wordbyte(*q)) ++q;
        if (!deep_) token(Tok::number, std::string_view(p, static_cast<std::size_t>(q - p)), p);
        p = q;
        break;
      }
      case Class::dquote:
        if (!deep_) token(Tok::dstring, {}, p);
        if (verifying_) printed_ = true;
        f.lex = Lex::dstring;
        ++p;
        break;
      case Class::squote:
        sbuf_.clear();
        f.lex = Lex::sstring;
        ++p;
        break;
      case Class::slash:
        if (p + 1 < e && p[1] == '/') {
          const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
          p = nl == nullptr ? e : nl;
        } else if (p + 1 < e && p[1] == '*') {
          f.lex = Lex::comment;
          p += 2;
        } else {
          const std::size_t n = p + 1 < e && p[1] == '=' ? 2 : 1;
          punct(std::string_view(p, n), p);
          p += n;
        }
        break;
      case Class::punct:
        if (f.embed && c == '>' && p + 1 < e && p[1] == '>') {
          token(Tok::embedclose, ">>", p);
          p += 2;
          f.embed = false;
          f.lex = Lex::dstring;
        } else if (deep_ && !bracket(c)) {
          p += pairat(p, e) ? 2 : 1;
        } else {
          const std::size_t n = pairat(p, e) ? 2 : 1;
          punct(std::string_view(p, n), p);
          p += n;
        }
        break;
    }
  }
  // A candidate's line is counted while the bytes before it are at hand.
  if (candat_ != nullptr) candplace();
  counttill(e);
  countfrom_ = nullptr;
}

void Reader::ident(std::string_view name, const char* at) {
  if (mayrename(name.size())) {
    const long id = renamekeys_.find(name);
    if (id >= 0 && !renamevalues_[static_cast<std::size_t>(id)].empty()) name = renamevalues_[static_cast<std::size_t>(id)];
  }
  token(Tok::ident, name, at);
}

void Reader::punct(std::string_view op, const char* at) { token(Tok::punct, op, at); }

void Reader::use(std::string_view name) {
  if (!handlerlike(name) || !handlername(name) || name == propname_) return;
  model_.use(name);
}

void Reader::addsuper(std::string_view name) {
  const auto super = static_cast<std::uint32_t>(model_.object(name));
  Object& o = model_.objects[static_cast<std::size_t>(object_)];
  std::vector<std::uint32_t>& supers = model_.supers;
  if (o.supers + o.nsupers != supers.size()) {
    // Another object's were added since: the object's go to the end.
    const std::size_t from = o.supers;
    o.supers = static_cast<std::uint32_t>(supers.size());
    for (std::size_t k = 0; k < o.nsupers; ++k) supers.push_back(supers[from + k]);
  }
  supers.push_back(super);
  ++o.nsupers;
}

void Reader::beginobject(std::string_view name, Place place, bool modify, bool replace) {
  object_ = model_.object(name);
  Object& o = model_.objects[static_cast<std::size_t>(object_)];
  // A modify adds to the object as it stands. One of an object not (yet)
  // defined, which the compiler refuses, is taken to modify a class: its
  // properties are defined, but no object of its own exists.
  if (modify && !o.defined) {
    o.defined = true;
    o.isclass = true;
    o.place = place;
  } else if (!modify) {
    if (o.defined) {
      // A replace, or a second definition: the earlier one is gone. Its
      // records stay in the tables, chained from no object, and no longer
      // live: the checks that walk a whole table pass over them too.
      const auto bury = [](auto& table, std::uint32_t first) {
        for (std::uint32_t i = first; i != kEnd; i = table[i].next) table[i].live = false;
      };
      bury(model_.properties, o.properties);
      bury(model_.synonyms, o.synonyms);
      bury(model_.actions, o.actions);
      o.supers = static_cast<std::uint32_t>(model_.supers.size());
      o.nsupers = 0;
      o.properties = o.synonyms = o.actions = kEnd;
    }
    o.defined = true;
    o.isclass = isclass_;
    o.place = place;
  }
  if (isclass_ && !modify && !replace && (is(name, "thing") || is(name, "deepverb") || is(name, "Thing"))) {
    model_.libraryclasses.push_back(file_->entry);
  }
  stmt_ = Stmt::body;
  depth_ = 0;
  cand_ = Cand::none;
  prop_ = Prop::none;
  propname_.clear();
}

void Reader::startproperty(bool redirect) {
  endproperty();
  propname_ = candname_;
  valueseen_ = redirect;
  value_ = redirect ? ValueKind::redirect : ValueKind::other;
  printed_ = controlled_ = false;
  propverify_ = false;
  if (const auto h = handlerlike(candname_) ? handlername(candname_) : std::nullopt) {
    prop_ = Prop::handler;
    pending_ = Property{};
    pending_.place = candplace();
    pendingname_ = candname_;
    propverify_ = h->form == CallForm::verify_do || h->form == CallForm::verify_io;
  } else if (is(candname_, "doSynonym") || is(candname_, "ioSynonym")) {
    prop_ = Prop::synonym;
    synonym_ = Synonym{};
    synonym_.io = candname_[0] == 'i';
    synonym_.place = candplace();
    synonymtarget_ = candarg_;
    synonymsources_.clear();
  } else if (is(candname_, "doAction") || is(candname_, "ioAction")) {
    prop_ = Prop::action;
    action_ = FoundAction{};
    action_.kind = candname_[0] == 'i' ? ActionKind::ioaction : ActionKind::doaction;
    action_.place = candplace();
    actionname_.clear();
  } else if (redirect && !candname_.empty() && candname_[0] >= 'A' && candname_[0] <= 'Z') {
    // An action's name alone before "->": taken to send all four of its
    // methods on.
    prop_ = Prop::handler;
    pending_ = Property{};
    pending_.place = candplace();
    pendingname_ = candname_;
  } else {
    prop_ = Prop::other;
  }
}

namespace {

// Defines `p`, whose name is `name`, on `o`: an earlier definition of its
// name there is gone.
void setproperty(Model& model, Object& o, Property p, std::string_view name) {
  p.name = static_cast<std::uint32_t>(model.terms.insert(name));
  Model::supersede(model.properties, o.properties, p, [&p](const Property& q) { return q.name == p.name; });
}

// A method that a redirection defines, at its place.
Property implied(Place place) {
  Property p;
  p.place = place;
  p.value = ValueKind::redirect;
  p.implied = true;
  return p;
}

}  // namespace

void Reader::endproperty() {
  if (object_ >= 0) {
    Object& o = model_.objects[static_cast<std::size_t>(object_)];
    switch (prop_) {
      case Prop::handler: {
        pending_.value = value_;
        pending_.refuses = propverify_ && (value_ == ValueKind::dstring || (value_ == ValueKind::method && printed_ && !controlled_));
        const auto h = handlername(pendingname_);
        if (value_ == ValueKind::redirect && !h) {
          // The action alone: its four methods, none of which is named as
          // written, so none is ever warned of.
          for (const CallForm form : {CallForm::verify_do, CallForm::action_do, CallForm::verify_io, CallForm::action_io}) {
            setproperty(model_, o, implied(pending_.place), methodname(form, pendingname_));
          }
          break;
        }
        if (value_ == ValueKind::redirect && h && (h->form == CallForm::action_do || h->form == CallForm::action_io)) {
          // doX -> obj sends verDoX on as well, and ioX -> obj verIoX.
          setproperty(model_, o, implied(pending_.place),
                      methodname(h->form == CallForm::action_do ? CallForm::verify_do : CallForm::verify_io, h->action));
        }
        setproperty(model_, o, pending_, pendingname_);
        break;
      }
      case Prop::synonym:
        if (!synonymtarget_.empty()) {
          synonym_.target = static_cast<std::uint32_t>(model_.terms.insert(synonymtarget_));
          synonym_.sources = static_cast<std::uint32_t>(model_.sources.size());
          synonym_.count = static_cast<std::uint32_t>(synonymsources_.size());
          for (const std::string& source : synonymsources_) {
            model_.sources.push_back(static_cast<std::uint32_t>(model_.terms.insert(source)));
          }
          Model::supersede(model_.synonyms, o.synonyms, synonym_, [this](const Synonym& s) {
            return s.io == synonym_.io && s.target == synonym_.target;
          });
        }
        break;
      case Prop::action:
        if (!actionname_.empty()) {
          action_.name = static_cast<std::uint32_t>(model_.terms.insert(actionname_));
          Model::supersede(model_.actions, o.actions, action_,
                           [this](const FoundAction& a) { return a.kind == action_.kind; });
        }
        break;
      case Prop::other:
      case Prop::none:
        break;
    }
  }
  prop_ = Prop::none;
  propname_.clear();
  propverify_ = false;
}

void Reader::endobject() {
  endproperty();
  object_ = -1;
  cand_ = Cand::none;
  candat_ = nullptr;
  depth_ = 0;
  stmt_ = Stmt::idle;
  isclass_ = replace_ = modify_ = false;
}

void Reader::token(Tok tok, std::string_view text, const char* at) {
  take(tok, text, at);
  // Deep in a value (a list, an expression, a method) or in a function or
  // another statement, only brackets and the names of handlers and of
  // classes made with new matter; and in a verification's block, until a
  // word that may let it pass, its strings and those words.
  deep_ = depth_ > 0 && ((stmt_ == Stmt::body && cand_ == Cand::none) || stmt_ == Stmt::function || stmt_ == Stmt::skip);
  verifying_ = deep_ && stmt_ == Stmt::body && propverify_ && value_ == ValueKind::method && !controlled_ &&
               depth_ > valuedepth_;
}

void Reader::take(Tok tok, std::string_view text, const char* at) {
  const bool ident = tok == Tok::ident;
  const bool punct = tok == Tok::punct;
  if (ident && afternew_) model_.objects[static_cast<std::size_t>(model_.object(text))].created = true;
  const bool dot = afterdot_;
  afternew_ = ident && is(text, "new");
  afterdot_ = punct && (is(text, ".") || is(text, "&"));
  const auto depthstep = [&] {
    if ((punct && opener(text)) || tok == Tok::embedopen) ++depth_;
    if (((punct && closer(text)) || tok == Tok::embedclose) && depth_ > 0) --depth_;
  };
  switch (stmt_) {
    case Stmt::idle:
      if (ident && is(text, "class")) {
        isclass_ = true;
      } else if (ident && is(text, "replace")) {
        replace_ = true;
      } else if (ident && is(text, "modify")) {
        modify_ = true;
        stmt_ = Stmt::modname;
      } else if (ident) {
        name_ = std::string(text);
        nameplace_ = placeat(file_->entry, lineat(at));
        stmt_ = Stmt::named;
      } else if (punct && (is(text, ";") || is(text, "}"))) {
        isclass_ = replace_ = modify_ = false;
      } else {
        isclass_ = replace_ = modify_ = false;
        stmt_ = Stmt::skip;
        depth_ = 0;
        depthstep();
      }
      return;
    case Stmt::modname:
      if (ident && is(text, "class")) return;
      if (ident) {
        beginobject(text, placeat(file_->entry, lineat(at)), true, false);
        return;
      }
      stmt_ = Stmt::skip;
      depth_ = 0;
      depthstep();
      return;
    case Stmt::named:
      if (punct && is(text, ":")) {
        stmt_ = Stmt::colon;
        return;
      }
      // Another statement (compoundWord, formatstring, specialWords ...).
      use(name_);
      isclass_ = replace_ = modify_ = false;
      stmt_ = Stmt::skip;
      depth_ = 0;
      if (ident) use(text);
      depthstep();
      if (depth_ == 0 && punct && is(text, ";")) stmt_ = Stmt::idle;
      return;
    case Stmt::colon:
      if (ident && is(text, "function")) {
        stmt_ = Stmt::function;
        depth_ = 0;
        isclass_ = replace_ = modify_ = false;
        return;
      }
      beginobject(name_, nameplace_, false, replace_);
      if (ident) {
        addsuper(text);
        stmt_ = Stmt::supers;
        return;
      }
      break;  // the body, from this token on
    case Stmt::supers:
      if (punct && is(text, ",")) {
        stmt_ = Stmt::supername;
        return;
      }
      stmt_ = Stmt::body;
      break;
    case Stmt::supername:
      if (ident) {
        addsuper(text);
        stmt_ = Stmt::supers;
        return;
      }
      stmt_ = Stmt::body;
      break;
    case Stmt::function:
    case Stmt::skip:
      if (ident) use(text);
      if (punct && is(text, ";") && depth_ == 0) {
        stmt_ = Stmt::idle;
        return;
      }
      depthstep();
      // A function ends at its body's closing brace too.
      if (stmt_ == Stmt::function && depth_ == 0 && punct && is(text, "}")) stmt_ = Stmt::idle;
      return;
    case Stmt::body:
      break;
  }
  bodytoken(tok, text, at, dot);
}

void Reader::bodytoken(Tok tok, std::string_view text, const char* at, bool dot) {
  const bool ident = tok == Tok::ident;
  const bool punct = tok == Tok::punct;
  if (cand_ == Cand::inargs) {
    // In the ( ) list of a property candidate.
    if (tok == Tok::sstring && candarg_.empty()) candarg_ = std::string(text);
    if (ident) use(text);
    if ((punct && opener(text)) || tok == Tok::embedopen) ++depth_;
    if ((punct && closer(text)) || tok == Tok::embedclose) {
      if (depth_ > 0) --depth_;
      if (depth_ == 0) cand_ = Cand::args;
    }
    return;
  }
  if (cand_ != Cand::none) {
    if (punct && (is(text, "=") || is(text, "->"))) {
      cand_ = Cand::none;
      startproperty(is(text, "->"));
      return;
    }
    if (cand_ == Cand::ident && punct && is(text, "(")) {
      cand_ = Cand::inargs;
      candarg_.clear();
      depth_ = 1;
      return;
    }
    // No property: the candidate was a part of the value before it.
    const bool args = cand_ == Cand::args;
    cand_ = Cand::none;
    candat_ = nullptr;
    value(Tok::ident, candname_);
    if (args) {
      // Its list was read as a property's would be: a value begun so is no
      // method or string.
      valueseen_ = true;
    }
  }
  if (ident && depth_ == 0 && !dot) {
    if (is(text, "replace")) return;
    cand_ = Cand::ident;
    candname_.assign(text);
    // Its line is counted only for a property that is kept (candplace()).
    candat_ = at;
    candplace_ = placeat(file_->entry, 0);
    return;
  }
  if (punct && depth_ == 0 && is(text, ";")) {
    endobject();
    return;
  }
  value(tok, text);
}

void Reader::value(Tok tok, std::string_view text) {
  const bool punct = tok == Tok::punct;
  if ((punct && opener(text)) || tok == Tok::embedopen) ++depth_;
  if (((punct && closer(text)) || tok == Tok::embedclose) && depth_ > 0) --depth_;
  if (prop_ == Prop::none) {
    if (tok == Tok::ident) use(text);
    return;
  }
  if (!valueseen_) {
    valueseen_ = true;
    if (punct && is(text, "{")) {
      value_ = ValueKind::method;
      valuedepth_ = depth_ - 1;
    } else if (tok == Tok::dstring) {
      value_ = ValueKind::dstring;
    }
  }
  if (depth_ == 0 && tok == Tok::sstring) {
    if (prop_ == Prop::synonym) synonymsources_.emplace_back(text);
    if (prop_ == Prop::action && actionname_.empty()) actionname_ = std::string(text);
  }
  if (propverify_ && value_ == ValueKind::method && depth_ > valuedepth_) {
    if (tok == Tok::dstring) printed_ = true;
    if (tok == Tok::ident && controlword(text)) controlled_ = true;
  }
  if (tok == Tok::ident) use(text);
}

}  // namespace paldrune::objects
