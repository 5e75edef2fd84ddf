// gengame: writes a large synthetic TADS 2 game for the benchmark.
//
//   gengame SEED SCALE DIR [--shape sections|real]
//
// At scale 1 the game is 1,000,000 lines in 20 files, GAME.T and the 19
// files that it includes: 20,000 verb objects with 60,000 verb names (a few
// hundred of them duplicated), 20,000 verb actions of both kinds, "action"
// methods, and 300,000 call sites of every form and outcome (verified, pass,
// each error kind, no match) mixed with ordinary code, strings and comments.
// Every count scales with SCALE; the number of files does not. The same seed,
// scale and shape always give the same bytes.
//
// The shape says how the lines are laid out in files. "sections", the
// default, is the layout above: GAME.T includes SECT01.T to SECT19.T, and all
// twenty files have the same share of everything. "real" is laid out like a
// game with its library: 40 files of 200 to 2,000 lines, sizes varying, in a
// tree of includes three deep under GAME.T (see real_plan below). It is meant
// for scales from 0.01 to 0.04: at 0.03, about 30,000 lines.
//
// Every line is written with the outcome it is meant to have: the definition
// it holds and the calls it makes. Before a file is written, a line model of
// the checker's two passes replays it and the program stops if any line would
// do anything else, so the totals it prints are what the checker must report.
// It writes them to DIR/STATS.EXPECTED, in the checker's own words (the
// statistics block that ends its console output), and the counts of console
// lines to DIR/COUNTS.EXPECTED.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Deterministic random numbers (splitmix64): the same on every host.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1.
  long below(long n) { return static_cast<long>(next() % static_cast<std::uint64_t>(n)); }
  // A number from lo to hi, both included.
  long range(long lo, long hi) { return lo + below(hi - lo + 1); }
  bool percent(long p) { return below(100) < p; }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(below(static_cast<long>(v.size())))];
  }

 private:
  std::uint64_t state_;
};

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "gengame: %s\n", why.c_str());
  std::exit(1);
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }

bool holds_prefix_text(std::string_view s) {
  return s.find("do") != s.npos || s.find("io") != s.npos || s.find("verDo") != s.npos ||
         s.find("verIo") != s.npos;
}

// ---------------------------------------------------------------------------
// Vocabulary.

const std::vector<std::string> kActionSyllables = {
    "Take",   "Drop",    "Put",    "In",     "On",    "Look",   "At",     "Push",   "Pull",   "Turn",
    "Open",   "Close",   "Lock",   "Unlock", "Eat",   "Read",   "Move",   "Wear",   "Throw",  "Give",
    "Ask",    "Tell",    "Show",   "Climb",  "Dig",   "Fill",   "Pour",   "Tie",    "Untie",  "Burn",
    "Light",  "Wave",    "Kiss",   "Kick",   "Rub",   "Smell",  "Touch",  "Attack", "Search", "Break",
    "Cut",    "Plug",    "Sit",    "Stand",  "Lie",   "Get",    "Out",    "Off",    "Up",     "Under",
    "Into",   "Through", "With",   "Along",  "Back",  "Wind",   "Set",    "Hang",   "Fix",    "Clean",
    "Sweep",  "Shake",   "Squeeze", "Taste", "Listen", "Enter", "Exit",   "Board",  "Follow", "Wake",
    "Yell",   "Jump",    "Swim",   "Type",   "Press", "Ring",   "Hit",    "Feed",   "Buy",    "Sell",
    "Load",   "Fire",    "Aim",    "Dip",    "Wipe",  "Roll",   "Fold",   "Spin",   "Flip",   "Bend",
    "Lift",   "Raise",   "Lower",  "Count",  "Tap",   "Knock",  "Pry",    "Melt",   "Grab",   "Hide"};

const std::vector<std::string> kWordSyllables = {
    "ka", "ro", "mi", "te", "lu", "sa", "po", "ne", "gri", "fa", "bo", "zu", "ta", "ve", "pli", "dra",
    "sto", "wen", "mor", "ki", "an", "el", "ush", "rin", "gal", "tho", "bre", "cli", "nu", "ja", "qui",
    "sel", "dar", "pe", "hu", "lo", "fen", "ri", "tam", "vo", "yek", "zo", "mun", "sha", "tre", "op"};

const std::vector<std::string> kParticles = {"up", "in", "on", "at", "off", "out", "under", "with", "to", "into"};

const std::vector<std::string> kNouns = {
    "lamp",  "key",    "box",     "door",  "window", "table",  "chair",  "book",   "note",   "coin",
    "sword", "shield", "rope",    "ladder", "bottle", "lantern", "radio", "statue", "mirror", "chest",
    "cloak", "ring",   "candle",  "map",   "scroll", "gem",    "basket", "bell",   "hammer", "cup"};

const std::vector<std::string> kAdjectives = {"brass", "old",    "rusty", "small",  "large", "red",
                                              "blue",  "wooden", "iron",  "silver", "golden", "dusty"};

const std::vector<std::string> kClasses = {"item",       "fixeditem", "container",   "openable", "surface",
                                           "readable",   "lightsource", "keyItem",   "clothingItem",
                                           "decoration", "chairitem", "qcontainer"};

const std::vector<std::string> kPreps = {"inPrep", "onPrep", "withPrep", "atPrep", "toPrep", "underPrep"};

// Words of the text inside strings and comments, where nothing is a call.
const std::vector<std::string> kTextWords = {
    "the",  "a",     "lamp",  "door",   "window", "radio", "is",    "do",     "not",   "open",
    "closed", "you", "can't", "see",    "any",    "such",  "thing", "here",   "take",  "drop",
    "it",   "//",    "north", "south",  "dark",   "room",  "brass", "old",    "key",   "with",
    "studio", "verb", "=",    "'take'", ":",      "(",     ")",     ",",      "it's",  "io",
    "/*",   "ratio", "condition", "location", "doTake(actor)", "verIoPutIn(actor)", "pass doDrop;",
    "#include", "doAction", "verb = 'x'", "action(actor)"};

// Words of line comments that follow a call: no parentheses, no quotes.
const std::vector<std::string> kTailWords = {"do", "it", "now", "door", "again", "see", "the", "lamp",
                                             "here", "io", "ratio", "check", "first", "then", "skip"};

// Statements without calls; they hold prefix texts that name no action.
const std::vector<std::string> kStatements = {
    "local i, n;",
    "if (self.location = actor) return nil;",
    "dobj.isopen := true;",
    "if (self.isopen) \"It's already open. \";",
    "self.moveInto(actor);",
    "actor.location.lookAround(true);",
    "for (i := 1; i <= length(list); i++) n := n + 1;",
    "return true;",
    "exit;",
    "caps(); self.thedesc; \" is locked. \";",
    "door.islocked := nil;",
    "radio.isplaying := !radio.isplaying;",
    "notify(self, &dosomething, 2);",
    "window.isbroken := true; // do not repeat",
    "askio(dobj);",
    "/* nothing to do here */",
    "abort;",
    "iobj.contents := iobj.contents + dobj;",
    "if (condition) ratio := ratio * 2;",
    "\"You hear the radio in the studio. \";",
    "global.lastdoor := self;",
    "undo;",
    "inherited.ldesc;"};

// ---------------------------------------------------------------------------
// What the checker reads: action entries and their first entries by name.

enum class Outcome { verified, pass, nomatch, err4, err5, err21, err12, err11 };
constexpr std::array<const char*, 8> kOutcomeNames = {"verified", "pass",   "no match", "error 4",
                                                      "error 5",  "error 21", "error 12", "error 11"};

bool has_parens(Outcome o) {
  return o == Outcome::verified || o == Outcome::err5 || o == Outcome::err21 || o == Outcome::err12 ||
         o == Outcome::err11;
}

constexpr std::array<const char*, 5> kPrefix = {"", "verDo", "verIo", "do", "io"};
long prefix_length(int form) { return form <= 2 ? 5 : 2; }

// Arguments that a call of `form` must pass to an action of `kind`; 0 where
// the form is not allowed.
long required(char kind, int form) {
  if (kind == 'd') return form == 1 || form == 3 ? 1 : 0;
  return form == 2 ? 1 : 2;
}

struct ActionTable {
  std::unordered_map<std::string, char> kind_of;  // name -> kind of its first entry
  std::vector<std::string> names;                 // distinct names, first-entry order
  std::size_t last_length = 0;                    // length of the last entry's name
};

// ---------------------------------------------------------------------------
// A line model of the checker's two passes, to prove every line does what it
// was written for.

enum class Def { none, include, header, verb, action, oaction };

struct DefEvent {
  Def def = Def::none;
  std::string ident;  // the verb of a header
};

struct CallEvent {
  long pos;  // just after the prefix
  Outcome outcome;
  bool operator==(const CallEvent&) const = default;
};

int prefix_form_at(const std::string& s, std::size_t j) {
  if (s.compare(j, 5, "verDo") == 0) return 1;
  if (s.compare(j, 5, "verIo") == 0) return 2;
  if (s.compare(j, 2, "do") == 0) return 3;
  if (s.compare(j, 2, "io") == 0) return 4;
  return 0;
}

bool any_prefix_from(const std::string& s, long from) {
  for (std::size_t k = static_cast<std::size_t>(std::max(from, 0L)); k < s.size(); ++k) {
    if (prefix_form_at(s, k) != 0) return true;
  }
  return false;
}

long model_argcount(const std::string& s, std::size_t from) {
  const std::size_t open = s.find('(', from);
  if (open == s.npos) return -1;
  const std::size_t close = s.find(')', open + 1);
  if (close == s.npos) return -2;
  for (std::size_t p = open + 2; p < close; ++p) {
    if (is_digit(s[p]) && !is_letter(s[p - 1])) return -3;
  }
  std::string copy;
  for (std::size_t p = open + 1; p < close; ++p) {
    if (s[p] != ' ') copy += s[p];
  }
  if (copy.empty() || !is_letter(copy[0])) return 0;
  long n = 1;
  for (std::size_t k = 1; k + 1 < copy.size(); ++k) {
    if (copy[k] == ',' && is_letter(copy[k + 1])) ++n;
  }
  return n;
}

bool model_prev_pass(const std::string& s, long start) {
  if (start == 0) return false;
  long i = start - 1;
  while (s[static_cast<std::size_t>(i)] == ' ' && i > 0) --i;
  if (i < 3) return false;
  const long begin = i - 3;
  if (s.compare(static_cast<std::size_t>(begin), 4, "pass") != 0) return false;
  return !(begin > 0 && is_alnum(s[static_cast<std::size_t>(begin) - 1]));
}

class LineModel {
 public:
  explicit LineModel(const ActionTable& actions) : actions_(actions) {}

  void new_file() { state_ = {}; }

  // Replays one line (with its line feed) through both passes.
  void replay(const std::string& s, std::vector<DefEvent>& defs, std::vector<CallEvent>& calls) {
    definitions(s, state_[0], defs);
    verification(s, state_[1], calls);
  }

 private:
  struct State {
    bool instring = false;
    bool incomment = false;
  };

  // Rules shared by both passes; returns 0 to go on at j, 1 when the line's
  // examination ends, 2 when the character is the pass's own to judge.
  static int follow(const std::string& s, std::size_t& j, State& st) {
    const char c = s[j];
    const char n = j + 1 < s.size() ? s[j + 1] : '\0';
    if (c == '\\' && n == '"') {
      j += 2;
    } else if (st.incomment) {
      if (c == '*' && n == '/') {
        st.incomment = false;
        j += 2;
      } else {
        ++j;
      }
    } else if (st.instring) {
      if (c == '"') st.instring = false;
      ++j;
    } else if (c == '/' && n == '/') {
      return 1;
    } else if (c == '/' && n == '*') {
      st.incomment = true;
      j += 2;
    } else if (c == '"') {
      st.instring = true;
      ++j;
    } else {
      return 2;
    }
    return 0;
  }

  static void definitions(const std::string& s, State& st, std::vector<DefEvent>& defs) {
    if (!st.instring && !st.incomment && s[0] == '#') {
      std::size_t p = 1;
      while (p < s.size() && s[p] == ' ') ++p;
      std::string rest = s.substr(p, 7);
      for (char& c : rest) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (rest == "include") defs.push_back({Def::include, ""});
      return;
    }
    bool atfirst = true;  // only blanks, strings and comments before
    for (std::size_t j = 0; j < s.size();) {
      const int r = follow(s, j, st);
      if (r == 1) return;
      if (r == 0) continue;
      if (j > 0 && s[j] == ':') {
        long e = static_cast<long>(j) - 1;
        while (e > 0 && s[static_cast<std::size_t>(e)] == ' ') --e;
        long k = e;
        while (k >= 0 && s[static_cast<std::size_t>(k)] != ' ' && s[static_cast<std::size_t>(k)] != '*') --k;
        const std::string ident = e >= k + 1 ? s.substr(static_cast<std::size_t>(k + 1), static_cast<std::size_t>(e - k)) : "";
        if (ident.size() >= 4 && ident.compare(ident.size() - 4, 4, "Verb") == 0) {
          defs.push_back({Def::header, ident});
        }
        return;
      }
      if (atfirst) {
        if (s.compare(j, 5, "verb ") == 0 || s.compare(j, 5, "verb=") == 0) {
          defs.push_back({Def::verb, ""});
        } else if (s.compare(j, 6, "action") == 0) {
          defs.push_back({Def::action, ""});
          return;
        } else if (s.compare(j, 8, "doAction") == 0 || s.compare(j, 8, "ioAction") == 0) {
          defs.push_back({Def::oaction, ""});
          return;
        }
      }
      if (s[j] != ' ') atfirst = false;
      ++j;
    }
  }

  void verification(const std::string& s, State& st, std::vector<CallEvent>& calls) const {
    bool lookahead = any_prefix_from(s, 0);
    if (!st.instring && !st.incomment && s[0] == '#') return;
    for (std::size_t j = 0; j < s.size();) {
      const int r = follow(s, j, st);
      if (r == 1) return;
      if (r == 0) continue;
      const int form = lookahead ? prefix_form_at(s, j) : 0;
      if (form != 0) lookahead = judge(s, static_cast<long>(j) + prefix_length(form), form, calls);
      ++j;
    }
  }

  // One call at `pos`; returns the look-ahead.
  bool judge(const std::string& s, long pos, int form, std::vector<CallEvent>& calls) const {
    const long plen = prefix_length(form);
    std::size_t end = static_cast<std::size_t>(pos);
    while (end < s.size() && is_alnum(s[end])) ++end;
    const auto found = actions_.kind_of.find(s.substr(static_cast<std::size_t>(pos), end - static_cast<std::size_t>(pos)));
    if (found == actions_.kind_of.end()) {
      calls.push_back({pos, Outcome::nomatch});
      return any_prefix_from(s, pos + static_cast<long>(actions_.last_length));
    }
    const char kind = found->second;
    const long after = static_cast<long>(end);
    const long n = model_argcount(s, static_cast<std::size_t>(pos));
    Outcome o = Outcome::verified;
    if (n == -1 && model_prev_pass(s, pos - plen)) {
      calls.push_back({pos, Outcome::pass});
      return any_prefix_from(s, after + plen + 1);
    }
    if (n == -1 || n == -2) {
      o = Outcome::err4;
    } else if (n == -3) {
      o = Outcome::err5;
    } else if (kind == 'd' && (form == 2 || form == 4)) {
      o = Outcome::err21;
    } else if (n < required(kind, form)) {
      o = Outcome::err12;
    } else if (n > required(kind, form)) {
      o = Outcome::err11;
    }
    calls.push_back({pos, o});
    if (o != Outcome::verified) return any_prefix_from(s, after);
    const long close = static_cast<long>(s.find(')', static_cast<std::size_t>(pos)));
    return any_prefix_from(s, close + plen + 1);
  }

  const ActionTable& actions_;
  std::array<State, 2> state_{};
};

// ---------------------------------------------------------------------------
// The game plan.

struct Verb {
  std::string ident;
  std::vector<std::string> words;    // as written between the quotes
  std::vector<std::string> actions;  // the doAction / ioAction lines
  bool actor_method = false;
  std::vector<std::string> faulty;  // definition lines that give one error each
};

struct Totals {
  long files = 0, lines = 0, bytes = 0;
  long verbs = 0, words = 0, duplicate_pairs = 0, actions = 0, shared_actions = 0, actoraction = 0;
  long definition_errors = 0;
  std::array<long, 8> outcomes{};
  long call_sites() const {
    long n = 0;
    for (long v : outcomes) n += v;
    return n;
  }
  long calls() const { return call_sites() - outcomes[static_cast<std::size_t>(Outcome::nomatch)]; }
  long call_errors() const { return calls() - outcomes[0] - outcomes[1]; }
  long errors() const { return call_errors() + definition_errors + duplicate_pairs; }
};

// One call site to be written.
struct Call {
  std::string name;
  char kind;
  int form;
  Outcome outcome;
  bool unclosed = false;  // error 4 from an argument list left open
  long args = 0;          // for error 12 and 11
};

// One line of a file and what it is for.
struct Line {
  std::string text;
  DefEvent def;
  std::vector<CallEvent> calls;
};

using Block = std::vector<Line>;

enum class Shape { sections, real };

// One file of the game and what goes into it.
struct FilePlan {
  // What a file holds besides its includes: verbs, the objects that make the
  // calls and ordinary code (verbs), objects and code (code), or only
  // comments and #define lines (header).
  enum Role { header, verbs, code };

  std::string name;
  Role role = code;
  Block head;                         // the lines that open it: a comment, includes
  bool crlf = false;                  // DOS line ends
  long lines = 0;                     // exactly this many lines
  long verb_first = 0, verb_end = 0;  // the verbs it holds, by number
  long calls = 0;                     // call sites to start on here
  bool fit = false;                   // objects that do not fit move to the next file
  long reads = 0;                     // times the classic reading reads it
};

class Game {
 public:
  Game(std::uint64_t seed, double scale) : rng_(seed), seed_(seed), scale_(scale) {}

  void write(const std::string& dir, Shape shape);
  const Totals& totals() const { return totals_; }
  const std::vector<FilePlan>& files() const { return files_; }

 private:
  long scaled(double full) const { return std::lround(full * scale_); }

  void plan_actions(long count, long shared);
  void plan_words(long count);
  void plan_verbs(bool distinct_words);
  void sections_plan();
  void real_plan();
  void write_file(const std::string& dir, FilePlan& plan, std::vector<Call>& carry, LineModel& model);

  std::string action_name();
  std::string verb_word();
  std::string sentence(long words);
  std::string tail_comment();

  Block verb_block(const Verb& v);
  Block thing_block(std::vector<Call>& queue, std::size_t& next);
  Block filler_block();
  Block header_block();
  Call next_call();

  std::string args(long n, bool last);
  std::string call_text(const Call& c, bool last);
  Line call_line(std::vector<Call>& queue, std::size_t& next, std::string* continuation);
  std::string statement(const Call& c, bool alone, std::string& line, std::vector<CallEvent>& calls,
                        std::string* continuation);
  void place(std::string& line, const Call& c, bool last, std::vector<CallEvent>& calls);

  Rng rng_;
  std::uint64_t seed_;
  double scale_;
  ActionTable table_;
  std::vector<std::pair<std::string, char>> entries_;  // every action entry, in order
  std::vector<std::string> word_list_;                 // every verb name occurrence, in order
  std::vector<Verb> verbs_;
  long thing_count_ = 0;
  std::vector<FilePlan> files_;
  Totals totals_;
};

// ---------------------------------------------------------------------------
// Names.

std::string Game::action_name() {
  for (;;) {
    const long n = rng_.percent(5) ? 1 : rng_.percent(63) ? 2 : 3;
    std::string name;
    for (long k = 0; k < n; ++k) name += rng_.pick(kActionSyllables);
    if (holds_prefix_text(name) || name == "Action" || table_.kind_of.count(name) != 0) continue;
    return name;
  }
}

std::string Game::verb_word() {
  std::string word;
  const long n = rng_.range(1, 3);
  for (long k = 0; k < n; ++k) word += rng_.pick(kWordSyllables);
  if (rng_.percent(30)) word += " " + rng_.pick(kParticles);
  return word;
}

void Game::plan_actions(long count, long shared) {
  std::vector<bool> reuse(static_cast<std::size_t>(count), false);
  for (long k = 0; k < shared;) {
    const long at = rng_.range(std::min(count - 1, 60L), count - 1);
    if (!reuse[static_cast<std::size_t>(at)]) reuse[static_cast<std::size_t>(at)] = true, ++k;
  }
  for (long k = 0; k < count; ++k) {
    const char kind = rng_.percent(55) ? 'd' : 'i';
    if (reuse[static_cast<std::size_t>(k)]) {
      // Shared with an entry well before it, so with an earlier verb.
      entries_.emplace_back(entries_[static_cast<std::size_t>(k - rng_.range(10, 40))].first, kind);
      ++totals_.shared_actions;
      continue;
    }
    std::string name = action_name();
    table_.kind_of.emplace(name, kind);
    table_.names.push_back(name);
    entries_.emplace_back(std::move(name), kind);
  }
}

void Game::plan_words(long count) {
  const long twice = scaled(250), thrice = scaled(20);
  const long unique = count - twice - 2 * thrice;
  std::unordered_set<std::string> seen;
  std::vector<std::string> words;
  while (static_cast<long>(words.size()) < unique) {
    std::string w = verb_word();
    if (seen.insert(w).second) words.push_back(std::move(w));
  }
  word_list_ = words;
  for (long k = 0; k < twice + thrice; ++k) {
    const std::string& again = words[static_cast<std::size_t>(rng_.below(unique))];
    if (seen.count("#" + again) != 0) {
      --k;
      continue;
    }
    seen.insert("#" + again);
    word_list_.push_back(again);
    if (k >= twice) word_list_.push_back(again);
  }
  totals_.duplicate_pairs = twice + 3 * thrice;
  for (std::size_t k = word_list_.size() - 1; k > 0; --k) {
    std::swap(word_list_[k], word_list_[static_cast<std::size_t>(rng_.below(static_cast<long>(k) + 1))]);
  }
}

// With `distinct_words`, no verb is given the same name twice: a name that
// the verb has already is swapped with the next one that it has not.
void Game::plan_verbs(bool distinct_words) {
  const long count = scaled(20000);
  plan_actions(count, scaled(40));
  plan_words(3 * count);
  // A tenth of the verbs have no action line (a system verb with an action
  // method), a tenth have two, the rest one: one action line per verb.
  std::vector<long> lines(static_cast<std::size_t>(count), 1);
  const long tenth = count / 10;
  for (long k = 0; k < tenth; ++k) lines[static_cast<std::size_t>(k)] = 0, lines[static_cast<std::size_t>(tenth + k)] = 2;
  for (std::size_t k = lines.size() - 1; k > 0; --k) {
    std::swap(lines[k], lines[static_cast<std::size_t>(rng_.below(static_cast<long>(k) + 1))]);
  }
  std::unordered_set<std::string> idents;
  std::size_t word = 0, entry = 0;
  long delta = 0;
  for (long v = 0; v < count; ++v) {
    Verb verb;
    // Three names a verb on average: the counts of each pair of verbs add to six.
    delta = v % 2 == 0 ? rng_.range(-2, 2) : -delta;
    const long names = 3 + delta;
    for (long k = 0; k < names; ++k) {
      if (distinct_words) {
        std::size_t other = word;
        const auto held = [&verb](const std::string& w) {
          return std::find(verb.words.begin(), verb.words.end(), w) != verb.words.end();
        };
        while (other < word_list_.size() && held(word_list_[other])) ++other;
        if (other == word_list_.size()) fail("no verb names left that the verb does not have");
        std::swap(word_list_[word], word_list_[other]);
      }
      verb.words.push_back(word_list_[word++]);
    }
    // The identifier is the first name in camel case: 'pick up' gives pickUpVerb.
    std::string ident;
    bool upper = false;
    for (const char c : verb.words.front()) {
      if (c == ' ') {
        upper = true;
        continue;
      }
      ident += upper ? static_cast<char>(c - 'a' + 'A') : c;
      upper = false;
    }
    std::string base = ident;
    for (long n = 2; !idents.insert(ident + "Verb").second; ++n) ident = base + std::to_string(n);
    verb.ident = ident + "Verb";
    for (long k = 0; k < lines[static_cast<std::size_t>(v)]; ++k) {
      const auto& [name, kind] = entries_[entry++];
      verb.actions.push_back(kind == 'd' ? "doAction = '" + name + "'"
                                         : "ioAction(" + rng_.pick(kPreps) + ") = '" + name + "'");
    }
    verb.actor_method = lines[static_cast<std::size_t>(v)] == 0 || rng_.percent(5);
    verbs_.push_back(std::move(verb));
  }
  table_.last_length = entries_.back().first.size();
  totals_.verbs = count;
  totals_.words = static_cast<long>(word_list_.size());
  totals_.actions = static_cast<long>(entries_.size());

  // Faulty definitions, each one error record: action methods with the wrong
  // argument lists, and verb and action lines without quotes.
  const std::vector<std::pair<std::string, long>> faults = {
      {"action(actor, obj) =", scaled(8)}, {"action() =", scaled(8)},   {"actionDesc = 'nothing'", scaled(8)},
      {"action(actor, 1obj) =", scaled(4)}, {"verb = nothing", scaled(4)}, {"doAction = Nothing", scaled(4)}};
  for (const auto& [text, n] : faults) {
    for (long k = 0; k < n; ++k) verbs_[static_cast<std::size_t>(rng_.below(count))].faulty.push_back(text);
    totals_.definition_errors += n;
  }
}

// ---------------------------------------------------------------------------
// Text.

std::string Game::sentence(long words) {
  std::string s;
  for (long k = 0; k < words && s.size() < 110; ++k) {
    if (k > 0) s += ' ';
    if (rng_.percent(4)) {
      s += "\\\"" + rng_.pick(kTextWords) + "\\\"";
    } else {
      s += rng_.pick(kTextWords);
    }
  }
  return s;
}

std::string Game::tail_comment() {
  std::string s = " //";
  for (long k = rng_.range(1, 5); k > 0; --k) s += " " + rng_.pick(kTailWords);
  return s;
}

Line plain(std::string text) { return Line{std::move(text), {}, {}}; }

Block Game::verb_block(const Verb& v) {
  Block b;
  if (rng_.percent(20)) b.push_back(plain("/* " + sentence(rng_.range(3, 8)) + " */"));
  b.push_back(Line{v.ident + ": " + (rng_.percent(85) ? "deepverb" : "sysverb"), {Def::header, v.ident}, {}});
  std::string words = rng_.percent(10) ? "    verb=" : "    verb = ";
  for (std::size_t k = 0; k < v.words.size(); ++k) {
    if (k > 0) words += ' ';
    const bool edges = rng_.percent(1);
    words += "'" + std::string(edges ? " " : "") + v.words[k] + std::string(edges ? " " : "") + "'";
  }
  b.push_back(Line{words, {Def::verb, ""}, {}});
  b.push_back(plain("    sdesc = \"" + v.words.front() + "\""));
  for (const std::string& a : v.actions) {
    if (a[0] == 'i') b.push_back(plain("    prepDefault = " + rng_.pick(kPreps)));
    b.push_back(Line{"    " + a, {Def::oaction, ""}, {}});
  }
  for (const std::string& f : v.faulty) {
    const Def def = f.compare(0, 6, "action") == 0 ? Def::action : f[0] == 'v' ? Def::verb : Def::oaction;
    b.push_back(Line{"    " + f, {def, ""}, {}});
  }
  if (v.actor_method) {
    totals_.actoraction++;
    b.push_back(Line{"    action(actor) =", {Def::action, ""}, {}});
    b.push_back(plain("    {"));
    b.push_back(plain("        \"" + sentence(rng_.range(3, 10)) + "\\n\";"));
    if (rng_.percent(50)) b.push_back(plain("        " + rng_.pick(kStatements)));
    b.push_back(plain("    }"));
  }
  b.push_back(plain(";"));
  return b;
}

Call Game::next_call() {
  Call c;
  const long roll = rng_.below(1000);
  c.outcome = roll < 700   ? Outcome::verified
              : roll < 800 ? Outcome::pass
              : roll < 880 ? Outcome::nomatch
              : roll < 910 ? Outcome::err4
              : roll < 930 ? Outcome::err5
              : roll < 960 ? Outcome::err21
              : roll < 980 ? Outcome::err12
                           : Outcome::err11;
  c.unclosed = c.outcome == Outcome::err4 && rng_.percent(33);
  for (;;) {
    c.name = rng_.pick(table_.names);
    c.kind = table_.kind_of.at(c.name);
    if (c.outcome != Outcome::err21 || c.kind == 'd') break;
  }
  if (c.outcome == Outcome::err21) {
    c.form = rng_.percent(50) ? 2 : 4;
  } else if (c.outcome == Outcome::verified || c.outcome == Outcome::err12 || c.outcome == Outcome::err11) {
    do c.form = static_cast<int>(rng_.range(1, 4));
    while (required(c.kind, c.form) == 0);
  } else {
    c.form = static_cast<int>(rng_.range(1, 4));
  }
  const long need = required(c.kind, c.form);
  if (c.outcome == Outcome::verified) c.args = need;
  if (c.outcome == Outcome::err12) c.args = rng_.range(0, need - 1);
  if (c.outcome == Outcome::err11) c.args = need + rng_.range(1, 2);
  if (c.outcome == Outcome::nomatch) {
    // A name that is an action's name and more: no entry has it.
    static const std::vector<std::string> more = {"All", "Ex", "Now", "Again", "Twice", "Later"};
    std::string name;
    do name = c.name + rng_.pick(more);
    while (table_.kind_of.count(name) != 0);
    c.name = name;
    c.args = rng_.range(1, 2);
  }
  return c;
}

std::string Game::args(long n, bool last) {
  static const std::vector<std::string> clean = {"obj", "prep", "thing", "target", "self", "other", "item"};
  static const std::vector<std::string> any = {"obj", "prep", "dobj", "iobj", "thing", "self", "dobj", "iobj"};
  if (n == 0) return rng_.percent(80) ? "" : " ";
  std::string s = rng_.percent(90) ? "actor" : rng_.pick(last ? any : clean);
  for (long k = 1; k < n; ++k) s += (rng_.percent(85) ? ", " : ",") + rng_.pick(last ? any : clean);
  return s;
}

std::string Game::call_text(const Call& c, bool last) {
  std::string s = kPrefix[static_cast<std::size_t>(c.form)] + c.name;
  switch (c.outcome) {
    case Outcome::pass:
      return s;
    case Outcome::err4:
      return c.unclosed ? s + "(actor," : s;
    case Outcome::err5: {
      // Illegal in both readings: an argument that begins with a digit.
      static const std::vector<std::string> bad = {"actor, 1", "o, 12", "actor,2", "actor, obj, 3"};
      return s + "(" + rng_.pick(bad) + ")";
    }
    case Outcome::err21:
      return s + "(" + args(rng_.range(1, 2), last) + ")";
    default:
      return s + (c.outcome == Outcome::verified && rng_.percent(3) ? " (" : "(") + args(c.args, last) + ")";
  }
}

// Appends the call `c` to `line`, noting where its name begins.
void Game::place(std::string& line, const Call& c, bool last, std::vector<CallEvent>& calls) {
  calls.push_back({static_cast<long>(line.size()) + prefix_length(c.form), c.outcome});
  line += call_text(c, last);
}

// Appends a statement that makes the call `c`, the line's last, and returns
// what ends the statement; `alone` when it is the line's only statement.
// The outcomes without a complete list (no list, an open list, pass) and no
// match can only stand last on a line.
std::string Game::statement(const Call& c, bool alone, std::string& line, std::vector<CallEvent>& calls,
                            std::string* continuation) {
  static const std::vector<std::string> leads = {"self.", "inherited.", "obj.", "x := obj.", "return self.",
                                                 "actor."};
  if (c.outcome == Outcome::pass) {
    line += !alone || rng_.percent(60) ? "pass " : "else pass ";
    place(line, c, true, calls);
    return ";";
  }
  if (c.outcome == Outcome::err4 && c.unclosed) {
    line += rng_.percent(50) ? "obj." : "self.";
    place(line, c, true, calls);
    *continuation = rng_.percent(50) ? "            dobj);" : "            iobj, prep);";
    return "";
  }
  line += rng_.pick(leads);
  place(line, c, true, calls);
  return ";";
}

// A line of a method body with one to three calls taken from the queue.
Line Game::call_line(std::vector<Call>& queue, std::size_t& next, std::string* continuation) {
  Line l;
  l.text = "        ";
  const Call& first = queue[next++];
  const bool more = next < queue.size() && has_parens(first.outcome);
  const long shape = more ? rng_.below(3) : 0;
  std::string end;
  if (shape == 0) {
    end = statement(first, true, l.text, l.calls, continuation);
  } else {
    l.text += rng_.percent(50) ? "if (" : "if (self.";
    place(l.text, first, false, l.calls);
    if (shape == 2 && next + 1 < queue.size() && has_parens(queue[next].outcome)) {
      l.text += rng_.percent(50) ? " && obj." : " || self.";
      place(l.text, queue[next++], false, l.calls);
    }
    l.text += ") ";
    end = statement(queue[next++], false, l.text, l.calls, continuation);
  }
  l.text += end;
  if (continuation->empty() && rng_.percent(10)) l.text += tail_comment();
  return l;
}

Block Game::thing_block(std::vector<Call>& queue, std::size_t& next) {
  Block b;
  const std::string noun = rng_.pick(kNouns), adj = rng_.pick(kAdjectives);
  std::string ident = adj + noun + std::to_string(++thing_count_);
  ident[adj.size()] = static_cast<char>(ident[adj.size()] - 'a' + 'A');
  b.push_back(plain(ident + ": " + rng_.pick(kClasses)));
  b.push_back(plain("    location = room" + std::to_string(rng_.range(1, 500))));
  b.push_back(plain("    sdesc = \"" + adj + " " + noun + "\""));
  b.push_back(plain("    noun = '" + noun + "'"));
  if (rng_.percent(70)) b.push_back(plain("    adjective = '" + adj + "'"));
  if (rng_.percent(50)) {
    b.push_back(plain("    ldesc = \"" + sentence(rng_.range(4, 10))));
    for (long k = rng_.range(0, 3); k > 0; --k) b.push_back(plain("        " + sentence(rng_.range(4, 12))));
    b.push_back(plain("        " + sentence(rng_.range(2, 6)) + "\""));
  }
  const long methods = rng_.range(1, 4);
  for (long m = 0; m < methods && next < queue.size(); ++m) {
    if (has_parens(queue[next].outcome) && rng_.percent(60)) {
      Line header;
      header.text = "    ";
      place(header.text, queue[next++], true, header.calls);
      header.text += " =";
      b.push_back(std::move(header));
    } else {
      b.push_back(plain("    check" + noun + std::to_string(m) + "(actor) ="));
    }
    b.push_back(plain("    {"));
    for (long k = rng_.range(1, 7); k > 0 && next < queue.size(); --k) {
      if (rng_.percent(30)) {
        b.push_back(plain("        " + rng_.pick(kStatements)));
        continue;
      }
      std::string continuation;
      b.push_back(call_line(queue, next, &continuation));
      if (!continuation.empty()) b.push_back(plain(continuation));
    }
    b.push_back(plain("    }"));
  }
  b.push_back(plain(";"));
  return b;
}

Block Game::filler_block() {
  Block b;
  const long kind = rng_.below(10);
  if (kind < 3) {
    b.push_back(plain("/*"));
    for (long k = rng_.range(2, 8); k > 0; --k) b.push_back(plain(" *  " + sentence(rng_.range(4, 14))));
    b.push_back(plain(" */"));
  } else if (kind < 6) {
    const std::string name = "check" + rng_.pick(kNouns) + std::to_string(rng_.below(100000));
    b.push_back(plain(name + ": function(actor, obj)"));
    b.push_back(plain("{"));
    b.push_back(plain("    local i, n := 0;"));
    if (rng_.percent(50)) b.push_back(plain("    // " + sentence(rng_.range(3, 10))));
    b.push_back(plain("    for (i := 1; i <= length(obj.contents); i++)"));
    b.push_back(plain("    {"));
    for (long k = rng_.range(1, 6); k > 0; --k) b.push_back(plain("        " + rng_.pick(kStatements)));
    b.push_back(plain("        else \"" + sentence(rng_.range(3, 9)) + "\";"));
    b.push_back(plain("    }"));
    if (rng_.percent(50)) b.push_back(plain("    if (n > 3) \"" + sentence(rng_.range(3, 9)) + "\";"));
    b.push_back(plain("    return n;"));
    b.push_back(plain("}"));
  } else if (kind < 9) {
    const long room = rng_.range(1, 500);
    b.push_back(plain("room" + std::to_string(room) + ": room"));
    b.push_back(plain("    sdesc = \"" + rng_.pick(kAdjectives) + " " + rng_.pick(kNouns) + " room\""));
    b.push_back(plain("    ldesc = \"" + sentence(rng_.range(4, 10))));
    for (long k = rng_.range(1, 5); k > 0; --k) b.push_back(plain("        " + sentence(rng_.range(5, 14))));
    b.push_back(plain("        " + sentence(rng_.range(2, 6)) + "\""));
    b.push_back(plain("    north = room" + std::to_string(rng_.range(1, 500))));
    if (rng_.percent(50)) b.push_back(plain("    south = room" + std::to_string(rng_.range(1, 500))));
    b.push_back(plain(";"));
  } else {
    for (long k = rng_.range(1, 4); k > 0; --k) b.push_back(plain("// " + sentence(rng_.range(3, 12))));
    b.push_back(plain(""));
  }
  return b;
}

// ---------------------------------------------------------------------------
// Header files: comments and #define lines, which neither pass looks into.

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

Block Game::header_block() {
  static const std::vector<std::string> kinds = {"MAX", "MIN", "NUM", "COUNT", "WEIGHT", "BULK"};
  Block b;
  if (rng_.percent(65)) {
    b.push_back(plain("// " + sentence(rng_.range(3, 10))));
    for (long k = rng_.range(2, 9); k > 0; --k) {
      const std::string value = rng_.percent(80) ? std::to_string(rng_.below(1000)) : rng_.percent(50) ? "true" : "nil";
      b.push_back(plain("#define " + rng_.pick(kinds) + "_" + upper(rng_.pick(kNouns)) + std::to_string(rng_.below(100)) +
                        " " + value));
    }
  } else {
    b.push_back(plain("/*"));
    for (long k = rng_.range(2, 6); k > 0; --k) b.push_back(plain(" *  " + sentence(rng_.range(4, 14))));
    b.push_back(plain(" */"));
  }
  b.push_back(plain(""));
  return b;
}

// ---------------------------------------------------------------------------
// The layouts.

// GAME.T and SECT01.T to SECT19.T, each with a twentieth of everything.
void Game::sections_plan() {
  constexpr long kFiles = 20;
  const long calls = scaled(300000), lines = scaled(1000000);
  const long verbs = static_cast<long>(verbs_.size());
  for (long f = 0; f < kFiles; ++f) {
    FilePlan p;
    char name[16];
    std::snprintf(name, sizeof name, "SECT%02ld.T", f);
    p.name = f == 0 ? "GAME.T" : name;
    p.role = FilePlan::verbs;
    if (f == 0) {
      p.head.push_back(plain("/* GAME.T: a generated game, seed " + std::to_string(seed_) + " */"));
      p.head.push_back(plain("#pragma C-"));
      for (long k = 1; k < kFiles; ++k) {
        char written[40];
        const long style = k % 3;
        std::snprintf(written, sizeof written,
                      style == 0 ? "#include <sect%02ld.t>" : style == 1 ? "#include \"sect%02ld.t\"" : "#  INCLUDE <SECT%02ld.T>",
                      k);
        p.head.push_back(Line{written, {Def::include, ""}, {}});
      }
    }
    p.crlf = f == 7;  // one file as DOS writes it
    p.lines = lines * (f + 1) / kFiles - lines * f / kFiles;
    p.verb_first = verbs * f / kFiles;
    p.verb_end = verbs * (f + 1) / kFiles;
    p.calls = calls * (f + 1) / kFiles - calls * f / kFiles;
    p.reads = 1;
    files_.push_back(std::move(p));
  }
}

// A game with its library, 40 files under GAME.T:
//
//   GAME.T      LIBDEFS.T LIBCORE.T LIBVERBS.T LIBSYSV.T LIBMOVE.T VERBS.T REGIONA.T ... REGIOND.T
//   LIBCORE.T   LIBDEFS.T LIBTHING.T LIBROOM.T LIBACTOR.T LIBMSGS.T
//   LIBVERBS.T  LIBDEFS.T
//   REGIONx.T   GAMEDEFS.T xROOMS.T xITEMS.T xDOORS.T xPEOPLE.T xPUZZLE.T
//   xPUZZLE.T   xTEXT.T
//
// The library files have DOS line ends. LIBDEFS.T and GAMEDEFS.T are headers
// included from several files, so the classic reading reads them 3 and 4
// times and the compiler reading once; they hold only comments and #define
// lines, so the totals do not depend on how often they are read.
//
// The verbs are in the files that GAME.T includes itself, none of which
// includes a file with verbs, and GAME.T's own text has none. So the classic
// reading (each file after the last one found, as the includes name them) and
// the compiler reading (each file where its include stands, once) meet the
// verbs in the same order, and both readings must give the same totals.
void Game::real_plan() {
  if (scale_ < 0.01 || scale_ > 0.04) fail("the real shape is meant for scales from 0.01 to 0.04");
  struct Entry {
    std::string name;
    FilePlan::Role role;
    std::vector<std::string> includes;  // file names, with the brackets or quotes of the directive
    long verb_weight;
    bool crlf;
  };
  std::vector<Entry> tree = {
      {"GAME.T", FilePlan::code,
       {"<libdefs.t>", "<libcore.t>", "<libverbs.t>", "<LIBSYSV.T>", "<libmove.t>", "\"verbs.t\"", "\"regiona.t\"",
        "\"regionb.t\"", "\"REGIONC.T\"", "\"regiond.t\""},
       0, false},
      {"LIBDEFS.T", FilePlan::header, {}, 0, true},
      {"LIBCORE.T", FilePlan::code, {"<libdefs.t>", "<libthing.t>", "<libroom.t>", "<libactor.t>", "<libmsgs.t>"}, 0, true},
      {"LIBTHING.T", FilePlan::code, {}, 0, true},
      {"LIBROOM.T", FilePlan::code, {}, 0, true},
      {"LIBACTOR.T", FilePlan::code, {}, 0, true},
      {"LIBMSGS.T", FilePlan::code, {}, 0, true},
      {"LIBVERBS.T", FilePlan::verbs, {"<libdefs.t>"}, 30, true},
      {"LIBSYSV.T", FilePlan::verbs, {}, 12, true},
      {"LIBMOVE.T", FilePlan::verbs, {}, 13, true},
      {"GAMEDEFS.T", FilePlan::header, {}, 0, false},
      {"VERBS.T", FilePlan::verbs, {}, 25, false},
  };
  for (const std::string x : {"A", "B", "C", "D"}) {
    const std::string lx = std::string(1, static_cast<char>(x[0] - 'A' + 'a'));
    tree.push_back({"REGION" + x + ".T", FilePlan::verbs,
                    {"\"gamedefs.t\"", "\"" + lx + "rooms.t\"", "\"" + lx + "items.t\"", "\"" + lx + "doors.t\"",
                     "\"" + lx + "people.t\"", "\"" + lx + "puzzle.t\""},
                    5, false});
    for (const char* part : {"ROOMS", "ITEMS", "DOORS", "PEOPLE"}) tree.push_back({x + part + ".T", FilePlan::code, {}, 0, false});
    tree.push_back({x + "PUZZLE.T", FilePlan::code, {"\"" + lx + "text.t\""}, 0, false});
    tree.push_back({x + "TEXT.T", FilePlan::code, {}, 0, false});
  }

  // The order in which each reading meets the files' own text: the classic
  // one reads every file named, each after the files found before it; the
  // compiler one reads a file where it is included, once, and its own text
  // after the files it includes at its top.
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t k = 0; k < tree.size(); ++k) index.emplace(tree[k].name, k);
  const auto target = [&](const std::string& written) {
    const auto found = index.find(upper(written.substr(1, written.size() - 2)));
    if (found == index.end()) fail("the real shape includes a file it does not have: " + written);
    return found->second;
  };
  std::vector<std::size_t> classic = {0};
  for (std::size_t k = 0; k < classic.size(); ++k) {
    for (const std::string& inc : tree[classic[k]].includes) classic.push_back(target(inc));
  }
  std::vector<std::size_t> compiler;
  std::vector<bool> seen(tree.size(), false);
  const auto visit = [&](const auto& self, std::size_t f) -> void {
    seen[f] = true;
    for (const std::string& inc : tree[f].includes) {
      if (!seen[target(inc)]) self(self, target(inc));
    }
    compiler.push_back(f);
  };
  visit(visit, 0);
  std::vector<std::size_t> classic_verbs, compiler_verbs;
  std::vector<long> reads(tree.size(), 0);
  for (const std::size_t f : classic) {
    if (++reads[f] > 1 && tree[f].role != FilePlan::header) fail("the real shape reads a file with verbs or calls twice");
    if (tree[f].role == FilePlan::verbs) classic_verbs.push_back(f);
  }
  for (const std::size_t f : compiler) {
    if (tree[f].role == FilePlan::verbs) compiler_verbs.push_back(f);
  }
  if (compiler.size() != tree.size() || classic_verbs != compiler_verbs) {
    fail("the two readings of the real shape would meet the verbs in different orders");
  }

  const long lines = scaled(1000000), calls = scaled(300000);
  const long verbs = static_cast<long>(verbs_.size());
  long weights = 0;
  for (const Entry& e : tree) weights += e.verb_weight;
  constexpr long kLeast = 200, kMost = 2000;
  std::vector<long> least(tree.size(), kLeast);
  long weight = 0, sum = 0, sum_least = 0, sum_most = 0;
  for (std::size_t k = 0; k < tree.size(); ++k) {
    const Entry& e = tree[k];
    FilePlan p;
    p.name = e.name;
    p.role = e.role;
    p.head.push_back(plain("/* " + e.name + ": " +
                           (k == 0 ? "a generated game in the shape of a real one" : "part of a generated game") +
                           ", seed " + std::to_string(seed_) + " */"));
    if (k == 0) p.head.push_back(plain("#pragma C-"));
    for (const std::string& inc : e.includes) p.head.push_back(Line{"#include " + inc, {Def::include, ""}, {}});
    p.crlf = e.crlf;
    p.fit = true;
    p.reads = reads[k];
    p.verb_first = verbs * weight / weights;
    weight += e.verb_weight;
    p.verb_end = verbs * weight / weights;
    if (e.role == FilePlan::header) {
      p.lines = rng_.range(kLeast, kLeast + 40);
      least[k] = p.lines;
    } else {
      // A verb takes about six lines; a file with verbs has eight a verb, to
      // leave room for objects and code.
      const long need = static_cast<long>(p.head.size()) + 8 * (p.verb_end - p.verb_first);
      least[k] = std::clamp(need, kLeast, kMost);
      const long draw = rng_.below(kMost - kLeast + 1);
      p.lines = std::max(least[k], kLeast + draw * draw / (kMost - kLeast));
      sum_most += kMost;
    }
    sum += p.lines;
    sum_least += e.role == FilePlan::header ? p.lines : least[k];
    if (e.role == FilePlan::header) sum_most += p.lines;
    files_.push_back(std::move(p));
  }
  if (lines < sum_least || lines > sum_most) fail("the real shape cannot hold this many lines");
  // Lines are added to or taken from files at random until the total is exact.
  while (sum != lines) {
    const std::size_t k = static_cast<std::size_t>(rng_.below(static_cast<long>(files_.size())));
    FilePlan& p = files_[k];
    if (p.role == FilePlan::header) continue;
    if (sum < lines && p.lines < kMost) ++p.lines, ++sum;
    if (sum > lines && p.lines > least[k]) --p.lines, --sum;
  }

  // Call sites go to the files by the lines that their verbs leave.
  std::vector<long> room(files_.size(), 0);
  long rooms = 0;
  for (std::size_t k = 0; k < files_.size(); ++k) {
    const FilePlan& p = files_[k];
    if (p.role == FilePlan::header) continue;
    room[k] = p.lines - static_cast<long>(p.head.size()) - 13 * (p.verb_end - p.verb_first) / 2;
    rooms += std::max(room[k], 0L);
  }
  long before = 0;
  for (std::size_t k = 0; k < files_.size(); ++k) {
    const long share = std::max(room[k], 0L);
    files_[k].calls = calls * (before + share) / rooms - calls * before / rooms;
    before += share;
  }
}

// ---------------------------------------------------------------------------
// Writing.

void Game::write_file(const std::string& dir, FilePlan& plan, std::vector<Call>& carry, LineModel& model) {
  const std::string& file = plan.name;
  std::vector<Block> heads;
  if (!plan.head.empty()) heads.push_back(plan.head);

  // Verb objects keep their order, so the action entries keep theirs.
  std::vector<Block> verb_blocks;
  for (long v = plan.verb_first; v < plan.verb_end; ++v) {
    verb_blocks.push_back(verb_block(verbs_[static_cast<std::size_t>(v)]));
  }
  // A header takes no objects: the calls carried here go on to the next file.
  std::vector<Call> queue, held;
  (plan.role == FilePlan::header ? held : queue) = std::move(carry);
  carry.clear();
  for (long k = 0; k < plan.calls; ++k) queue.push_back(next_call());
  long used = 0;
  for (const auto* group : {&heads, &verb_blocks}) {
    for (const Block& b : *group) used += static_cast<long>(b.size());
  }
  std::vector<Block> things;
  std::size_t next = 0;
  while (next < queue.size()) {
    const std::size_t first = next;
    Block b = thing_block(queue, next);
    if (plan.fit && used + static_cast<long>(b.size()) > plan.lines) {
      next = first;
      break;
    }
    used += static_cast<long>(b.size());
    things.push_back(std::move(b));
  }
  carry = std::move(held);
  carry.insert(carry.end(), queue.begin() + static_cast<std::ptrdiff_t>(next), queue.end());
  for (std::size_t k = 0; k < next; ++k) totals_.outcomes[static_cast<std::size_t>(queue[k].outcome)]++;

  const long target = plan.lines;
  if (used > target) fail(file + ": more lines of verbs and calls than the file's share");
  std::vector<Block> fillers;
  while (used < target) {
    fillers.push_back(plan.role == FilePlan::header ? header_block() : filler_block());
    used += static_cast<long>(fillers.back().size());
  }
  // The last filler is traded for single lines, so that the file has exactly its share.
  if (used > target) {
    used -= static_cast<long>(fillers.back().size());
    fillers.pop_back();
  }
  for (; used < target; ++used) fillers.push_back(Block{plain(rng_.percent(50) ? "" : "// " + sentence(4))});

  // Merge the three kinds of block at random, each kind in its own order.
  std::vector<Block*> order;
  for (Block& b : heads) order.push_back(&b);
  std::size_t iv = 0, it = 0, ifl = 0;
  while (iv < verb_blocks.size() || it < things.size() || ifl < fillers.size()) {
    const long left = static_cast<long>(verb_blocks.size() - iv + things.size() - it + fillers.size() - ifl);
    long r = rng_.below(left);
    if (r < static_cast<long>(verb_blocks.size() - iv)) {
      order.push_back(&verb_blocks[iv++]);
    } else if ((r -= static_cast<long>(verb_blocks.size() - iv)) < static_cast<long>(things.size() - it)) {
      order.push_back(&things[it++]);
    } else {
      order.push_back(&fillers[ifl++]);
    }
  }

  const std::string path = dir + "/" + file;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) fail("cannot write " + path);
  model.new_file();
  std::string text;
  for (const Block* b : order) {
    for (const Line& l : *b) {
      if (l.text.size() > 180) fail("line too long: " + l.text);
      const std::string s = l.text + "\n";
      std::vector<DefEvent> defs;
      std::vector<CallEvent> seen;
      model.replay(s, defs, seen);
      // Calls that match no action are only counted where they were meant.
      std::vector<CallEvent> matched;
      for (const CallEvent& e : seen) {
        if (e.outcome != Outcome::nomatch) {
          matched.push_back(e);
        } else {
          for (const CallEvent& want : l.calls) {
            if (want == e) matched.push_back(e);
          }
        }
      }
      const bool defs_ok = l.def.def == Def::none
                               ? defs.empty()
                               : defs.size() == 1 && defs[0].def == l.def.def && defs[0].ident == l.def.ident;
      if (!defs_ok || matched != l.calls) fail(file + ": line does not do what it was written for: " + l.text);
      text += l.text;
      text += plan.crlf ? "\r\n" : "\n";
      ++totals_.lines;
    }
  }
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    fail("cannot write " + path);
  }
  totals_.bytes += static_cast<long>(text.size());
}

void Game::write(const std::string& dir, Shape shape) {
  plan_verbs(shape == Shape::real);
  if (shape == Shape::real) {
    real_plan();
  } else {
    sections_plan();
  }
  LineModel model(table_);
  totals_.files = static_cast<long>(files_.size());
  std::vector<Call> carry;
  for (FilePlan& plan : files_) write_file(dir, plan, carry, model);
  if (!carry.empty()) fail("the call sites do not fit in the files");

  const std::string stats = dir + "/STATS.EXPECTED";
  std::FILE* s = std::fopen(stats.c_str(), "wb");
  if (s == nullptr) fail("cannot write " + stats);
  std::fprintf(s,
               "Statistics:\n   Total Verbs found   = %ld.\n   Total Verb Names    = %ld.\n"
               "   Total Verb Actions  = %ld.\n   Total Verb Calls    = %ld.\n\n   Total Errors found  = %ld.\n\n",
               totals_.verbs, totals_.words, totals_.actions + totals_.actoraction, totals_.calls(),
               totals_.errors());
  std::fclose(s);
  const std::string counts = dir + "/COUNTS.EXPECTED";
  std::FILE* c = std::fopen(counts.c_str(), "wb");
  if (c == nullptr) fail("cannot write " + counts);
  std::fprintf(c, "verified %ld\ncall-errors %ld\nduplicate-names %ld\nerrors-before-names %ld\n",
               totals_.outcomes[0] + totals_.outcomes[1], totals_.call_errors(), totals_.duplicate_pairs,
               totals_.call_errors() + totals_.definition_errors);
  std::fclose(c);
}

}  // namespace

int main(int argc, char** argv) {
  Shape shape = Shape::sections;
  if (argc == 6 && std::string_view(argv[4]) == "--shape") {
    if (std::string_view(argv[5]) == "real") {
      shape = Shape::real;
    } else if (std::string_view(argv[5]) != "sections") {
      fail("the shape is sections or real");
    }
  } else if (argc != 4) {
    std::fprintf(stderr, "usage: gengame SEED SCALE DIR [--shape sections|real]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long long seed = std::strtoull(argv[1], &end, 10);
  if (*end != '\0') fail("the seed must be a whole number");
  const double scale = std::strtod(argv[2], &end);
  if (*end != '\0' || !(scale > 0.0) || scale > 10.0) fail("the scale must be a number above 0, at most 10");

  Game game(seed, scale);
  game.write(argv[3], shape);
  const Totals& t = game.totals();
  std::printf("gengame: seed %llu, scale %g%s: %ld files, %ld lines, %ld bytes in %s\n", seed, scale,
              shape == Shape::real ? ", shape real" : "", t.files, t.lines, t.bytes, argv[3]);
  std::printf("  verbs %ld, verb names %ld (%ld duplicate pairs)\n", t.verbs, t.words, t.duplicate_pairs);
  std::printf("  verb actions %ld (%ld sharing an earlier name), action methods %ld\n", t.actions,
              t.shared_actions, t.actoraction);
  std::printf("  call sites %ld, calls found %ld:", t.call_sites(), t.calls());
  for (std::size_t k = 0; k < t.outcomes.size(); ++k) std::printf("%s %s %ld", k ? "," : "", kOutcomeNames[k], t.outcomes[k]);
  std::printf("\n  errors %ld: %ld in calls, %ld in definitions, %ld duplicate names\n", t.errors(), t.call_errors(),
              t.definition_errors, t.duplicate_pairs);
  std::string again;
  for (const FilePlan& p : game.files()) {
    if (p.reads > 1) again += (again.empty() ? " " : ", ") + p.name + " " + std::to_string(p.reads) + " times";
  }
  if (!again.empty()) std::printf("  read more than once by the classic reading:%s\n", again.c_str());
  return 0;
}
