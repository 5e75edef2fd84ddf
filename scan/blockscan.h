// The block engine of the scanner, where the build has SSE2: a block of whole
// line pieces at a time, mapped in one sweep, and a loop that goes from one
// byte at which the current state has something to do to the next, across
// lines. Most lines hold no such byte and are never looked at one by one.
//
// The engine is a template on the rules and on the class of its events, so
// that the rules' bytes are compiled in and the events of a pass (a final
// class) are called directly.
#ifndef PALDRUNE_SCAN_BLOCKSCAN_H
#define PALDRUNE_SCAN_BLOCKSCAN_H

#include <memory>
#include <stdexcept>

#include "scan/scanner.h"

#ifdef __SSE2__
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "scan/bits.h"
#include "scan/blockmaps.h"
#endif

namespace paldrune {

#ifdef __SSE2__


namespace blockscan_detail {

// The events hand a line as NUL-terminated text. The terminator is written
// over the first byte of the next piece only for the time of the event, and
// then put back.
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

// The keyword and call prefix that `text` begins with, as keywordat() and
// prefixat() find them, with the rules' texts compiled in. `text` stands in a
// read block, which has room after its end, so the compare of a whole text
// may read past a terminator; it is one load for a short text.
template <const Rules& R, bool prefix, std::size_t K>
inline bool beginsrule(const char* text) {
  constexpr std::string_view word = prefix ? R.prefixes[K].text : R.keywords[K].text;
  static_assert(word.size() <= kLineSlack);
  return std::memcmp(text, word.data(), word.size()) == 0;
}
template <const Rules& R, std::size_t K>
inline bool keywordrule(const char* text) {
  constexpr KeywordRule k = R.keywords[K];
  return beginsrule<R, false, K>(text) && !(k.whole && R.word.has(text[k.text.size()]));
}
// The number of keywords of `R`: those before the first with an empty text.
template <const Rules& R>
constexpr std::size_t keywordcount() {
  std::size_t n = 0;
  while (n < std::size(R.keywords) && !R.keywords[n].text.empty()) ++n;
  return n;
}
template <const Rules& R, std::size_t... K>
inline const KeywordRule* keywordin(const char* text, std::index_sequence<K...>) {
  const KeywordRule* found = nullptr;
  (void)((keywordrule<R, K>(text) && (found = &R.keywords[K])) || ...);
  return found;
}
template <const Rules& R, std::size_t... K>
inline const PrefixRule* prefixin(const char* text, std::index_sequence<K...>) {
  const PrefixRule* found = nullptr;
  (void)((beginsrule<R, true, K>(text) && (found = &R.prefixes[K])) || ...);
  return found;
}

template <const Rules& R, class Events>
class BlockScan final : public Scan {
 public:
  BlockScan(Looking looking, LineReader& reader, Events& to, const ScanPoint* from)
      : Scan(R, looking, reader, to, from), events_(to), maps_(new BlockMaps) {
    if (from != nullptr) {
      // The reader holds the block in which the next piece begins, unless
      // the skipped pieces ended one.
      held_ = reader.size() != 0;
      cutsbase_ = from->cuts;
      if (held_) {
        const auto& cuts = reader.cuts();
        cutsbase_ -= static_cast<long>(std::lower_bound(cuts.begin(), cuts.end(), reader.taken()) - cuts.begin());
      }
    }
  }

  bool run() override {
    suspend_ = false;
    for (;;) {
      if (!inblock_) {
        if (held_) {
          held_ = false;
          startblock(reader_.taken());
        } else {
          if (!reader_.fill()) return true;
          startblock(0);
        }
      }
      const bool done = looking_ == Looking::calls ? loop<true>() : loop<false>();
      if (!done) return false;
      feed(limit_);
      linenum_ = base_ + static_cast<long>(countbits(ends_, 0, limit_));
      cutsbase_ += static_cast<long>(reader_.cuts().size());
      inblock_ = false;
    }
  }

  long editorline() const override {
    const auto& cuts = reader_.cuts();
    const long before = static_cast<long>(std::lower_bound(cuts.begin(), cuts.end(), counted_) - cuts.begin());
    return linenum_ - cutsbase_ - before;
  }

  ScanPoint point() const override {
    // Suspended within the block, at at_, after a whole piece.
    const auto& cuts = reader_.cuts();
    const long cut = static_cast<long>(std::lower_bound(cuts.begin(), cuts.end(), at_) - cuts.begin());
    return ScanPoint{base_ + static_cast<long>(countbits(ends_, 0, at_)), cutsbase_ + cut, lex_, passover_};
  }

 private:
  // Maps the reader's block, whose pieces before `start` have been read.
  void startblock(std::size_t start) {
    text_ = reader_.text();
    ends_ = reader_.ends();
    limit_ = reader_.whole();
    mapblock<R>(text_, limit_, ends_, looking_ == Looking::calls, *maps_);
    countedlines_ = countbits(ends_, 0, start);
    base_ = linenum_ - static_cast<long>(countedlines_);
    counted_ = start;
    open_ = -1;
    lookaheadline_ = -1;
    overline_ = -1;
    at_ = start;
    fed_ = start;
    inblock_ = true;
  }

  // The next byte at or after `j` at which the current state acts; limit_
  // when there is none in the block.
  std::size_t nextevent(std::size_t j) const {
    switch (lex_) {
      case LexState::comment:
        return nextbit(maps_->closes, j, limit_);
      case LexState::string:
        return nextbit(maps_->quotes, j, limit_);
      case LexState::squoted:
        return nextbit(maps_->squotes, j, limit_);
      case LexState::code:
        break;
    }
    return nextbit(maps_->code, j, limit_);
  }

  // The bytes of what closes the string or comment of `lex`.
  static constexpr std::size_t closelength(LexState lex) { return lex == LexState::comment ? R.comment_close.size() : 1; }

  // True when `c` is the rules' second quote.
  static bool issquote(char c) { return R.squote != '\0' && c == R.squote; }

  std::size_t lineend(std::size_t p) const { return nextbit(ends_, p); }
  std::size_t linestart(std::size_t p) const { return static_cast<std::size_t>(prevbit(ends_, 0, p) + 1); }

  // Sets linenum_ to the number of the piece that holds `p`. The positions
  // asked for only grow within a block.
  void setline(std::size_t p) {
    countedlines_ += countbits(ends_, counted_, p);
    counted_ = p;
    linenum_ = base_ + static_cast<long>(countedlines_) + 1;
  }

  // True when a comment's opening or a line comment begins at `p` and ends
  // in its piece, which ends at `le`.
  bool opener(std::size_t p, std::size_t le) const {
    return p < le && (begins(text_ + p, R.comment_open) || begins(text_ + p, R.line_comment));
  }

  // A string or comment opens at `p`; `first` tells that nothing has been
  // dispatched on its line before it.
  void open(std::size_t p, bool first) {
    open_ = static_cast<long>(p);
    openfirst_ = first;
  }

  // At `p` outside strings and comments stands an unescaped quote, a line
  // comment or a comment's opening; returns where the loop goes on.
  std::size_t opens(std::size_t p, bool first) {
    if (text_[p] == R.quote) {
      open(p, first);
      lex_ = LexState::string;
      return p + 1;
    }
    if (issquote(text_[p])) {
      open(p, first);
      lex_ = LexState::squoted;
      return p + 1;
    }
    if (begins(text_ + p, R.line_comment)) return lineend(p) + 1;
    open(p, first);
    lex_ = LexState::comment;
    return p + R.comment_open.size();
  }

  // Hands the text from fed_ up to `p` on, as the lines since the last
  // directive were read: passover_ changes only at a directive.
  void feed(std::size_t p) {
    if (p > fed_) events_.text(text_ + fed_, p - fed_, passover_ ? TextKind::passed : TextKind::code);
    fed_ = p;
  }

  // The directive line that begins at `p`; returns where the loop goes on.
  std::size_t directive(std::size_t p) {
    const std::size_t le = lineend(p);
    feed(p);
    events_.text(text_ + p, le + 1 - p, TextKind::directive);
    fed_ = le + 1;
    setline(p);
    const Terminated end(text_ + le + 1);
    events_.directive(text_ + p, linenum_);
    return le + 1;
  }

  // Whole lines from `j`, a piece start, passed over while passover_ lasts:
  // only a directive line is handed on. Returns where the loop goes on.
  std::size_t passlines(std::size_t j) {
    while (passover_ && !suspend_ && j < limit_) {
      j = text_[j] == R.directive ? directive(j) : lineend(j) + 1;
    }
    return j;
  }

  // The character loop over the block, in the verification pass when
  // `calls` is set, else in the definition pass. Returns false when an event
  // suspended the scan, which then goes on from at_.
  template <bool calls>
  bool loop() {
    for (std::size_t j = at_; j < limit_;) {
      if (suspend_) {
        at_ = j;
        return false;
      }
      if (passover_) {
        j = passlines(j);
        continue;
      }
      const std::size_t p = nextevent(j);
      if (p >= limit_) break;
      if (text_[p] == '\0') {
        // The piece's text ends here.
        j = lineend(p) + 1;
      } else if (lex_ != LexState::code) {
        // The string or comment closes at p.
        const std::size_t after = p + closelength(lex_);
        lex_ = LexState::code;
        j = calls ? after : reopen(p, after);
      } else {
        j = calls ? callevent(p) : codeevent(p);
      }
    }
    at_ = limit_;
    return !suspend_;
  }

  // A byte that matters outside strings and comments, in the verification
  // pass; returns where the loop goes on.
  std::size_t callevent(std::size_t p) {
    const char c = text_[p];
    if (isquote(R, c)) return opens(p, false);
    if (c == R.directive && linestart(p) == p) return directive(p);
    if (opener(p, lineend(p))) return opens(p, false);
    call(p);
    return p + 1;
  }

  // The call dispatch at the prefix text at `p`. The first one of a line is
  // handed on; after it, the look-ahead of each call decides.
  void call(std::size_t p) {
    const std::size_t le = lineend(p);
    if (static_cast<long>(p) > lookaheadline_) {
      lookahead_ = true;
      lookaheadline_ = static_cast<long>(le);
    }
    if (!lookahead_ && !R.every_call) return;
    const std::size_t ls = linestart(p);
    // A prefix right after a byte that can stand before no call is none.
    if (p > ls && R.no_call_after.has(text_[p - 1])) return;
    const char* line = text_ + ls;
    // The look-ahead needs the start of the line's last prefix text before
    // the end of its text, at its first NUL.
    std::size_t textend = le + 1;
    if (maps_->nuls) {
      if (const void* z = std::memchr(line, '\0', le + 1 - ls)) textend = static_cast<std::size_t>(static_cast<const char*>(z) - text_);
    }
    const long last = prevbit(maps_->prefixes, ls, textend);
    setline(p);
    const Terminated end(text_ + le + 1);
    const PrefixRule* prefix = prefixin<R>(text_ + p, std::make_index_sequence<std::size(R.prefixes)>{});
    lookahead_ = events_.call(line, static_cast<long>(p - ls), *prefix, last >= static_cast<long>(ls) ? last - static_cast<long>(ls) : -1,
                        linenum_);
  }

  // A byte that matters outside strings and comments, in the definition
  // pass; returns where the loop goes on.
  std::size_t codeevent(std::size_t p) {
    const char c = text_[p];
    if (c == R.directive && linestart(p) == p) return directive(p);
    // The line's first byte that is no blank: nothing has been dispatched
    // on the line before it.
    const std::size_t le = lineend(p);
    const bool quote = isquote(R, c);
    // After the line's dispatches are over only its strings and comments
    // are followed.
    if (static_cast<long>(le) == overline_) return quote || opener(p, le) ? opens(p, false) : p + 1;
    if (testbit(maps_->firsts, p)) return firstdispatch(p, le);
    if (quote || opener(p, le)) return opens(p, false);
    return dispatch(p, le);  // a header colon
  }

  // A string or comment closed at `p`, and the loop goes on at `from`. When
  // nothing has been dispatched on the line yet, the next byte that is no
  // blank is the line's first dispatch.
  std::size_t reopen(std::size_t p, std::size_t from) {
    if (static_cast<long>(lineend(p)) == overline_) return from;
    const bool fresh = open_ < 0 || nextbit(ends_, static_cast<std::size_t>(open_), p) < p;
    if (!fresh && !openfirst_) return from;
    return firstdispatch(from, lineend(p));
  }

  // Examines the line that ends at `le` from `from` on, where nothing has
  // been dispatched on it yet, up to its first dispatch or the opening of a
  // string or comment.
  std::size_t firstdispatch(std::size_t from, std::size_t le) {
    for (std::size_t at = from;;) {
      while (at <= le && R.blank.has(text_[at])) ++at;
      if (at > le) return at;
      const char c = text_[at];
      if (c == '\0') return le + 1;
      if ((c == R.quote && testbit(maps_->quotes, at)) || (issquote(c) && testbit(maps_->squotes, at)) ||
          opener(at, le)) {
        return opens(at, true);
      }
      if (at < le && escapepair(R, text_ + at)) {
        at += 2;
        continue;
      }
      return dispatch(at, le);
    }
  }

  // The definition dispatch at `p` in the line that ends at `le`: the line's
  // first dispatch, or a header colon.
  std::size_t dispatch(std::size_t p, std::size_t le) {
    const std::size_t ls = linestart(p);
    const long j = static_cast<long>(p - ls);
    const char* line = text_ + ls;
    setline(p);
    const Terminated end(text_ + le + 1);
    if (j > 0 && text_[p] == R.header_colon) {
      events_.header(line, j, linenum_);
      return over(p, le);
    }
    if (const KeywordRule* k = keywordin<R>(text_ + p, std::make_index_sequence<keywordcount<R>()>{})) {
      if (!events_.keyword(*k, line, j, linenum_)) return over(p, le);
    }
    return p + 1;
  }

  // The dispatches of the line that ends at `le` are over after the one at
  // `p`: the line ends here, or only its strings and comments are followed on.
  std::size_t over(std::size_t p, std::size_t le) {
    if (!R.follow_on) return le + 1;
    overline_ = static_cast<long>(le);
    return p + 1;
  }

  Events& events_;  // to_, as its own class: a final class's events are called directly
  // Not cleared when made: each block's sweep writes every word of it that
  // the loop reads.
  std::unique_ptr<BlockMaps> maps_;
  bool held_ = false;      // the reader holds a block begun by an earlier scan
  bool inblock_ = false;   // a block is read and mapped
  std::size_t at_ = 0;     // where the loop goes on in it
  std::size_t fed_ = 0;    // the text before this has been handed on
  char* text_ = nullptr;
  const std::uint64_t* ends_ = nullptr;
  std::size_t limit_ = 0;  // the block's whole pieces end here

  long open_ = -1;          // where the open string or comment began; -1: in an earlier block
  bool openfirst_ = false;  // nothing was dispatched on its line before it
  // Verification pass: the line's look-ahead flag, and the end of the line
  // that it is for.
  bool lookahead_ = false;
  long lookaheadline_ = -1;
  long overline_ = -1;  // definition pass: the end of the line whose dispatches are over

  long base_ = 0;              // pieces in the blocks before this one
  long cutsbase_ = 0;          // pieces in them that end without a line feed
  std::size_t counted_ = 0;    // pieces ending before this position are counted
  std::size_t countedlines_ = 0;
};

}  // namespace blockscan_detail

// A block engine scan by `rules`, which must be one of the readings' rule
// objects: the engine is built for those alone, and refuses any other rules
// (std::invalid_argument).
template <class Events>
std::unique_ptr<Scan> openblockscan(const Rules& rules, Looking looking, LineReader& reader, Events& to,
                                    const ScanPoint* from = nullptr) {
  using blockscan_detail::BlockScan;
  if (&rules == &kClassic) return std::make_unique<BlockScan<kClassic, Events>>(looking, reader, to, from);
  if (&rules == &kCompiler) return std::make_unique<BlockScan<kCompiler, Events>>(looking, reader, to, from);
  throw std::invalid_argument("the block engine is built for the classic and the compiler reading only");
}
#endif

// A scan of what `reader` delivers with `engine`, which this build must
// hold, by `rules`, looking for what `looking` names, handing events to `to`,
// of the class `Events`, which the block engine calls directly. A scan
// `from` a point goes on from there: `reader` has skipped its pieces.
template <class Events>
std::unique_ptr<Scan> openscanfor(Engine engine, const Rules& rules, Looking looking, LineReader& reader, Events& to,
                                  const ScanPoint* from = nullptr) {
#ifdef __SSE2__
  if (engine == Engine::blockmaps) return openblockscan(rules, looking, reader, to, from);
#else
  (void)engine;
#endif
  return openportablescan(rules, looking, reader, to, from);
}

}  // namespace paldrune

#endif
