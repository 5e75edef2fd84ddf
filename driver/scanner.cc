#include "driver/scanner.h"

#include <cstring>
#include <memory>

#include "driver/bits.h"
#include "driver/blockmaps.h"
#include "report/chars.h"
#include "report/errors.h"
#include "verbs/definitions.h"
#include "verify/chcall.h"

namespace paldrune {

namespace {

[[noreturn]] void notinterpreted(Run& run, const char* line) {
  say(*run.console, "\nInclude file definition not interpreted.\n");
  errexit(run, 1, line);
}

// Appends the file named by `name` (upper-cased) and `written` (as it stood in
// the line) to the file table, after the loop and size checks.
void appendinclude(Run& run, std::string name, std::string written) {
  for (long f = run.curfile; f >= 0; f = run.filename[static_cast<std::size_t>(f)].includer) {
    if (run.filename[static_cast<std::size_t>(f)].name == name) {
      say(*run.console, "\nInclude file %s includes itself.\n", {name});
      errexit(run, 2, "Fatal error.\n");
    }
  }
  if (run.filename.size() >= kMaxFiles) {
    say(*run.console, "\nToo many include files.\n");
    errexit(run, 3, "Fatal error.\n");
  }
  run.filename.push_back(FileEntry{std::move(name), std::move(written), run.curfile});
}

// A line that begins with '#' outside strings and comments. In the definition
// pass an include directive appends its file; every other directive is passed
// over. The line is case-changed in place, as the fatal message shows it.
void directive(Run& run, char* line) {
  if (run.phase != 0) return;
  char written[kLinePiece + 1];
  std::memcpy(written, line, std::strlen(line) + 1);

  char* p = line + 1;
  while (*p == ' ') ++p;
  for (char* q = p; *q != '\0'; ++q) *q = to_lower(*q);
  if (std::strncmp(p, "include", 7) != 0) return;
  p += 7;
  while (*p == ' ' || *p == '<' || *p == '"') ++p;
  if (*p == '\0') notinterpreted(run, line);
  for (char* q = p; *q != '\0'; ++q) *q = to_upper(*q);
  // The name's end is searched from its second character on.
  const char* end = std::strpbrk(p + 1, " >\"");
  if (end == nullptr) notinterpreted(run, line);
  const std::size_t from = static_cast<std::size_t>(p - line);
  const std::size_t length = static_cast<std::size_t>(end - p);
  appendinclude(run, std::string(p, length), std::string(written + from, length));
}

// The colon at `j` > 0 ends the line's examination in the definition pass; the
// run of characters without blanks or asterisks before it (and the blanks in
// front of it) is an object's identifier, a verb when it ends in "Verb".
void headertest(Run& run, char* line, long j) {
  line[j] = '\0';
  long k = j - 1;
  while (k > 0 && line[k] == ' ') line[k--] = '\0';
  while (k >= 0 && line[k] != ' ' && line[k] != '*') --k;
  const char* ident = line + k + 1;
  const std::size_t length = std::strlen(ident);
  if (length >= 4 && std::strcmp(ident + length - 4, "Verb") == 0) {
    run.lastverb = newverb(run, run.lastverb, ident);
  }
}

// True when the NUL-terminated `text` begins with `word`. Inline byte
// compares: the dispatch makes them at the first byte of many lines.
inline bool begins(const char* text, const char* word) {
  for (; *word != '\0'; ++text, ++word) {
    if (*text != *word) return false;
  }
  return true;
}

// The definition dispatch at `j`, the first byte of the line dispatched, where
// a keyword may begin; returns false when the rest of the line is not
// examined.
bool definition(Run& run, char* line, long j) {
  const char* at = line + j;
  if (j > 0 && *at == ':') {
    headertest(run, line, j);
    return false;
  }
  if (begins(at, "verb ") || begins(at, "verb=")) {
    run.lastword = verbsyn(run, run.lastword, run.lastverb, at);
  } else if (begins(at, "action")) {
    action(run, run.lastverb, at);
    return false;
  } else if (begins(at, "doAction") || begins(at, "ioAction")) {
    run.lastact = oAction(run, run.lastact, run.lastverb, at);
    return false;
  }
  return true;
}

// The routines that the loop hands a line to read it as NUL-terminated text.
// The terminator is written over the first byte of the next piece only for
// the time of the call, and then put back.
class Terminated {
 public:
  explicit Terminated(char* at) : at_(at), saved_(*at) { *at = '\0'; }
  Terminated(const Terminated&) = delete;
  Terminated& operator=(const Terminated&) = delete;
  ~Terminated() { *at_ = saved_; }

 private:
  char* at_;
  char saved_;
};

// The character loop over one file. It runs a block of whole pieces at a
// time, and goes from one byte at which the current state has something to do
// to the next, across lines, by the block's maps: most lines hold no such
// byte and are never looked at one by one.
class FileScan {
 public:
  FileScan(Run& run, LineReader& reader) : run_(run), reader_(reader), maps_(std::make_unique<BlockMaps>()) {}

  void scan() {
    while (reader_.fill()) {
      text_ = reader_.text();
      ends_ = reader_.ends();
      limit_ = reader_.whole();
      mapblock(text_, limit_, ends_, run_.phase == 1, *maps_);
      base_ = run_.linenum;
      counted_ = 0;
      countedlines_ = 0;
      open_ = -1;
      keyline_ = -1;
      if (run_.phase == 1) {
        loop<true>();
      } else {
        loop<false>();
      }
      run_.linenum = base_ + static_cast<long>(countbits(ends_, 0, limit_));
    }
  }

 private:
  // The next byte at or after `j` at which the current state acts; limit_
  // when there is none in the block.
  std::size_t nextevent(std::size_t j) const {
    if (state_.incomment) return nextbit(maps_->closes, j, limit_);
    if (state_.instring) return nextbit(maps_->quotes, j, limit_);
    return nextbit(maps_->code, j, limit_);
  }

  std::size_t lineend(std::size_t p) const { return nextbit(ends_, p); }
  std::size_t linestart(std::size_t p) const { return static_cast<std::size_t>(prevbit(ends_, 0, p) + 1); }

  // Sets linenum to the number of the piece that holds `p`. The positions
  // asked for only grow within a block.
  void setline(std::size_t p) {
    countedlines_ += countbits(ends_, counted_, p);
    counted_ = p;
    run_.linenum = base_ + static_cast<long>(countedlines_) + 1;
  }

  // A string or comment opens at `p`; `first` tells that nothing has been
  // dispatched on its line before it.
  void open(std::size_t p, bool first) {
    open_ = static_cast<long>(p);
    openfirst_ = first;
  }

  // At `p` outside strings and comments stands an unescaped '"', "//" or
  // "/*"; returns where the loop goes on.
  std::size_t opens(std::size_t p, bool first) {
    if (text_[p] == '"') {
      open(p, first);
      state_.instring = true;
      return p + 1;
    }
    if (text_[p + 1] == '/') return lineend(p) + 1;
    open(p, first);
    state_.incomment = true;
    return p + 2;
  }

  // The character loop over the block, in the verification pass when
  // `calls` is set, else in the definition pass.
  template <bool calls>
  void loop() {
    for (std::size_t j = 0; j < limit_;) {
      const std::size_t p = nextevent(j);
      if (p >= limit_) break;
      if (text_[p] == '\0') {
        // The piece's text ends here.
        j = lineend(p) + 1;
      } else if (state_.incomment) {
        state_.incomment = false;
        j = calls ? p + 2 : reopen(p, p + 2);
      } else if (state_.instring) {
        state_.instring = false;
        j = calls ? p + 1 : reopen(p, p + 1);
      } else {
        j = calls ? callevent(p) : codeevent(p);
      }
    }
  }

  // A byte that matters outside strings and comments, in the verification
  // pass; returns where the loop goes on.
  std::size_t callevent(std::size_t p) {
    switch (text_[p]) {
      case '"':
      case '/':
        return opens(p, false);
      case '#':
        return lineend(p) + 1;  // a directive line is passed over
      default:
        call(p);
        return p + 1;
    }
  }

  // The call dispatch at the prefix text at `p`. The first one of a line is
  // compared; after it, chcall's look-ahead decides.
  void call(std::size_t p) {
    const std::size_t le = lineend(p);
    if (static_cast<long>(p) > keyline_) {
      keyscan_ = true;
      keyline_ = static_cast<long>(le);
    }
    if (!keyscan_) return;
    const std::size_t ls = linestart(p);
    char* line = text_ + ls;
    // The look-ahead needs the start of the line's last prefix text before
    // the end of its text, at its first NUL.
    std::size_t textend = le + 1;
    if (maps_->nuls) {
      if (const void* z = std::memchr(line, '\0', le + 1 - ls)) textend = static_cast<std::size_t>(static_cast<const char*>(z) - text_);
    }
    const long last = prevbit(maps_->prefixes, ls, textend);
    run_.prefixes.set(line, last >= static_cast<long>(ls) ? last - static_cast<long>(ls) : -1);
    const char* at = text_ + p;
    int form = 3;
    long length = 2;
    if (at[0] == 'v') {
      form = at[3] == 'D' ? 1 : 2;
      length = 5;
    } else if (at[0] == 'i') {
      form = 4;
    }
    setline(p);
    const Terminated end(text_ + le + 1);
    keyscan_ = chcall(run_, line, static_cast<long>(p - ls) + length, form, run_.lastact) != 0;
  }

  // A byte that matters outside strings and comments, in the definition
  // pass; returns where the loop goes on.
  std::size_t codeevent(std::size_t p) {
    if (text_[p] == '#') {
      // It begins the piece: a directive line.
      const std::size_t le = lineend(p);
      setline(p);
      const Terminated end(text_ + le + 1);
      directive(run_, text_ + p);
      return le + 1;
    }
    // The line's first byte that is no blank: nothing has been dispatched
    // on the line before it.
    if (testbit(maps_->firsts, p)) return firstdispatch(p, lineend(p));
    if (text_[p] == '"' || text_[p] == '/') return opens(p, false);
    return dispatch(p, lineend(p));  // a colon after column 0
  }

  // A string or comment closed at `p`, and the loop goes on at `from`. When
  // nothing has been dispatched on the line yet, the next byte that is no
  // blank is the line's first dispatch.
  std::size_t reopen(std::size_t p, std::size_t from) {
    const bool fresh = open_ < 0 || nextbit(ends_, static_cast<std::size_t>(open_), p) < p;
    if (!fresh && !openfirst_) return from;
    return firstdispatch(from, lineend(p));
  }

  // Examines the line that ends at `le` from `from` on, where nothing has
  // been dispatched on it yet, up to its first dispatch or the opening of a
  // string or comment.
  std::size_t firstdispatch(std::size_t from, std::size_t le) {
    for (std::size_t at = from;;) {
      while (at <= le && text_[at] == ' ') ++at;
      if (at > le) return at;
      const char c = text_[at];
      if (c == '\0') return le + 1;
      if ((c == '"' && testbit(maps_->quotes, at)) || (c == '/' && testbit(maps_->code, at))) return opens(at, true);
      if (c == '\\' && at < le && text_[at + 1] == '"') {
        at += 2;
        continue;
      }
      return dispatch(at, le);
    }
  }

  // The definition dispatch at `p`, the first one of the line that ends at
  // `le`, or a colon after column 0.
  std::size_t dispatch(std::size_t p, std::size_t le) {
    const std::size_t ls = linestart(p);
    setline(p);
    const Terminated end(text_ + le + 1);
    return definition(run_, text_ + ls, static_cast<long>(p - ls)) ? p + 1 : le + 1;
  }

  Run& run_;
  LineReader& reader_;
  std::unique_ptr<BlockMaps> maps_;
  char* text_ = nullptr;
  const std::uint64_t* ends_ = nullptr;
  std::size_t limit_ = 0;  // the block's whole pieces end here

  // String and comment state, carried from line to line within the file.
  struct {
    bool instring = false;
    bool incomment = false;
  } state_;
  long open_ = -1;          // where the open string or comment began; -1: in an earlier block
  bool openfirst_ = false;  // nothing was dispatched on its line before it
  long keyline_ = -1;       // verification pass: the end of the line that keyscan_ is for
  bool keyscan_ = false;

  long base_ = 0;              // pieces in the blocks before this one
  std::size_t counted_ = 0;    // pieces ending before this position are counted
  std::size_t countedlines_ = 0;
};

}  // namespace

void scanfile(Run& run, LineReader& reader) {
  FileScan scan(run, reader);
  scan.scan();
}

}  // namespace paldrune
