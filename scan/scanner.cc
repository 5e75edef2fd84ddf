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
      if (passover_) {
        if (line[0] == rules_.directive) to_.directive(line, linenum_);
      } else {
        examine(line);
      }
    }
    return false;
  }

  long editorline() const override { return editorline_; }

  ScanPoint point() const override {
    return ScanPoint{linenum_, linenum_ - editorline_ + continues_, instring_, incomment_, passover_, insquote_};
  }

 private:
  long editorline_ = 0;
  int continues_ = 0;  // the last piece ended without a line feed

  bool pairat(const char* at, std::string_view two) const { return begins(at, two); }

  // True when `c` and `n` are an escape pair: the escape and a quote of
  // either kind, passed over in any state.
  bool escapepair(char c, char n) const {
    return c == rules_.escape && (n == rules_.quote || (rules_.squote != '\0' && n == rules_.squote));
  }

  void examine(char* line) {
    // Keywords are looked for at the line's first dispatch; calls on a line
    // that holds a prefix text anywhere, up to the first call that finds no
    // more after it (or at every prefix, where the rules judge every call).
    const long last = looking_ == Looking::calls ? lastprefix(rules_, line) : -1;
    bool keyscan = looking_ == Looking::definitions || last >= 0;
    // Definitions: the header test or a definition ended the line's
    // dispatches; its strings and comments are still followed where the
    // rules say so.
    bool over = false;
    if (!instring_ && !insquote_ && !incomment_ && line[0] == rules_.directive) {
      to_.directive(line, linenum_);
      return;
    }
    for (long j = 0; line[j] != '\0';) {
      const char c = line[j];
      const char n = line[j + 1];
      if (escapepair(c, n)) {  // in any state
        j += 2;
      } else if (incomment_) {
        if (pairat(line + j, rules_.comment_close)) {
          incomment_ = false;
          j += 2;
        } else {
          ++j;
        }
      } else if (instring_) {
        if (c == rules_.quote) instring_ = false;
        ++j;
      } else if (insquote_) {
        if (c == rules_.squote) insquote_ = false;
        ++j;
      } else if (pairat(line + j, rules_.line_comment)) {
        return;
      } else if (pairat(line + j, rules_.comment_open)) {
        incomment_ = true;
        j += 2;
      } else if (c == rules_.quote) {
        instring_ = true;
        ++j;
      } else if (rules_.squote != '\0' && c == rules_.squote) {
        insquote_ = true;
        ++j;
      } else if (looking_ == Looking::definitions) {
        if (!over && j > 0 && c == rules_.header_colon) {
          to_.header(line, j, linenum_);
          if (!rules_.follow_on) return;
          over = true;
        } else if (!over && keyscan) {
          if (const KeywordRule* k = keywordat(rules_, line + j)) {
            if (!to_.keyword(*k, line, j, linenum_)) {
              if (!rules_.follow_on) return;
              over = true;
            }
          }
        }
        if (!rules_.blank.has(c)) keyscan = false;
        ++j;
      } else {
        // A prefix right after a byte that can stand before no call is none.
        if ((keyscan || rules_.every_call) && !(j > 0 && rules_.no_call_after.has(line[j - 1]))) {
          if (const PrefixRule* p = prefixat(rules_, line + j)) keyscan = to_.call(line, j, *p, last, linenum_);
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
