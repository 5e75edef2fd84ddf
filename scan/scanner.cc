// The portable engine: one line piece at a time, through a plain character
// loop that takes the rules one by one, in the order in which they apply.
#include "scan/scanner.h"

#include "scan/blockscan.h"

namespace paldrune {

namespace {

class PortableScan final : public Scan {
 public:
  PortableScan(const Rules& rules, Looking looking, LineReader& reader, ScanEvents& to, const ScanPoint* from)
      : Scan(rules, looking, reader, to, from) {
    // The next piece begins an editor line unless a cut piece came before
    // it; either way its line is the pieces so far, and one, less the cuts.
    if (from != nullptr) editorline_ = from->pieces - from->cuts;
  }

  bool run() override {
    suspend_ = false;
    while (!suspend_) {
      std::size_t length = 0;
      char* line = reader_.next(length);
      if (line == nullptr) return true;
      line[length] = '\0';  // the text ends at its first NUL in any case
      ++linenum_;
      if (continues_ == 0) ++editorline_;
      continues_ = length > 0 && line[length - 1] != '\n' ? 1 : 0;
      const bool directive = line[0] == rules_.directive && (passover_ || lex_ == LexState::code);
      to_.text(line, length, directive ? TextKind::directive : passover_ ? TextKind::passed : TextKind::code);
      if (passover_) {
        if (directive) to_.directive(line, linenum_);
      } else {
        examine(line);
      }
    }
    return false;
  }

  long editorline() const override { return editorline_; }

  ScanPoint point() const override {
    return ScanPoint{linenum_, linenum_ - editorline_ + continues_, lex_, passover_};
  }

 private:
  long editorline_ = 0;
  int continues_ = 0;  // the last piece ended without a line feed

  void examine(const char* line) {
    if (lex_ == LexState::code && line[0] == rules_.directive) {
      to_.directive(line, linenum_);
      return;
    }
    // Definitions: keywords are looked for at the line's first dispatch,
    // while only blanks, strings, comments and escape pairs came before.
    bool atfirst = looking_ == Looking::definitions;
    // Calls: the line's look-ahead flag. It is set on a line that holds a
    // prefix text anywhere, and after that each call sets it again or ends
    // it (unless the rules judge every call).
    const long last = looking_ == Looking::calls ? lastprefix(rules_, line) : -1;
    bool lookahead = last >= 0;
    // Definitions: the header test or a definition ended the line's
    // dispatches; its strings and comments are still followed where the
    // rules say so.
    bool over = false;
    for (long j = 0; line[j] != '\0';) {
      if (lex_ != LexState::code) {
        j += static_cast<long>(withinstep(rules_, lex_, line + j));
        continue;
      }
      const char c = line[j];
      std::size_t opening = 0;
      switch (openingat(rules_, line + j, lex_, opening)) {
        case Opening::pair:
          j += 2;
          continue;
        case Opening::line_comment:
          return;
        case Opening::opens:
          j += static_cast<long>(opening);
          continue;
        case Opening::none:
          break;
      }
      if (looking_ == Looking::definitions) {
        if (!over && j > 0 && c == rules_.header_colon) {
          to_.header(line, j, linenum_);
          if (!rules_.follow_on) return;
          over = true;
        } else if (!over && atfirst) {
          if (const KeywordRule* k = keywordat(rules_, line + j)) {
            if (!to_.keyword(*k, line, j, linenum_)) {
              if (!rules_.follow_on) return;
              over = true;
            }
          }
        }
        if (!rules_.blank.has(c)) atfirst = false;
        ++j;
      } else {
        // A prefix right after a byte that can stand before no call is none.
        if ((lookahead || rules_.every_call) && !(j > 0 && rules_.no_call_after.has(line[j - 1]))) {
          if (const PrefixRule* p = prefixat(rules_, line + j)) lookahead = to_.call(line, j, *p, last, linenum_);
        }
        ++j;
      }
    }
  }
};

}  // namespace

long lastprefix(const Rules& rules, const char* line) {
  long last = -1;
  for (long j = 0; line[j] != '\0'; ++j) {
    if (prefixat(rules, line + j) != nullptr) last = j;
  }
  return last;
}

std::unique_ptr<Scan> openportablescan(const Rules& rules, Looking looking, LineReader& reader, ScanEvents& to,
                                       const ScanPoint* from) {
  return std::make_unique<PortableScan>(rules, looking, reader, to, from);
}

}  // namespace paldrune
