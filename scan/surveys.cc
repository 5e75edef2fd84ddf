#include "scan/surveys.h"

#include <algorithm>
#include <cstring>

#include "scan/rules.h"

namespace paldrune {

namespace {

// How far the search for the marker may move on when the byte under the
// marker's last one is `c` (Horspool's table).
struct Skips {
  unsigned char by[256];
  constexpr Skips() : by() {
    const std::size_t n = IgnoreMarks::kMarker.size();
    for (unsigned char& b : by) b = static_cast<unsigned char>(n);
    for (std::size_t i = 0; i + 1 < n; ++i) by[static_cast<unsigned char>(IgnoreMarks::kMarker[i])] = static_cast<unsigned char>(n - 1 - i);
  }
};
constexpr Skips kSkips;

// Where the marker first stands in [from, size) of `text`; npos when it does
// not.
std::size_t markerat(const char* text, std::size_t size, std::size_t from) {
  const std::string_view marker = IgnoreMarks::kMarker;
  const std::size_t n = marker.size();
  for (std::size_t at = from; at + n <= size; at += kSkips.by[static_cast<unsigned char>(text[at + n - 1])]) {
    if (text[at + n - 1] == marker.back() && std::memcmp(text + at, marker.data(), n - 1) == 0) return at;
  }
  return std::string_view::npos;
}

}  // namespace

void IgnoreMarks::mark(long line) {
  if (lines_.empty() || lines_.back() < line) lines_.push_back(line);
}

void IgnoreMarks::block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) {
  std::size_t from = unseen(offset, whole);
  // Line feeds are counted only up to each marker found: most blocks hold
  // none, and cost one search, which skips ahead by the marker's length.
  std::size_t counted = 0;
  long line = lines + 1;
  for (std::size_t at = markerat(text, whole, from); at != std::string_view::npos; at = markerat(text, whole, from)) {
    line += static_cast<long>(std::count(text + counted, text + at, '\n'));
    counted = at;
    // The marker's line, and the next one when only blanks stand before it.
    std::size_t start = at;
    while (start > 0 && text[start - 1] != '\n') --start;
    bool alone = start > 0 || linestart;
    for (std::size_t k = start; alone && k < at; ++k) alone = kClassic.mark_blank.has(text[k]);
    mark(line);
    if (alone) mark(line + 1);
    from = at + kMarker.size();
  }
}

namespace {

constexpr std::string_view kDefinitionWords[] = {"verb", "action", "doAction", "ioAction"};

// The hint tells of what the compiler reading's blanks would begin that the
// classic reading's do not: the one blank that only the compiler reading has.
constexpr char compileronlyblank() {
  char only = '\0';
  int count = 0;
  for (const char c : kCompiler.blanks) {
    if (!kClassic.blank.has(c)) {
      only = c;
      ++count;
    }
  }
  return count == 1 ? only : '\0';
}
constexpr char kTab = compileronlyblank();
static_assert(kTab != '\0', "the compiler reading has one blank more than the classic one");

}  // namespace

void TabbedDefinitions::block(const char* text, std::size_t whole, std::size_t offset, long lines, bool linestart) {
  const std::size_t from = unseen(offset, whole);
  // Each tab is looked at: most lines hold none.
  const CharSet& blank = kCompiler.blank;
  for (const char* tab = static_cast<const char*>(std::memchr(text + from, kTab, whole - from)); tab != nullptr;) {
    const char* start = tab;
    while (start > text && blank.has(start[-1])) --start;
    const char* word = tab;
    while (word < text + whole && blank.has(*word)) ++word;
    const bool atline = start > text ? start[-1] == '\n' : linestart;
    if (atline) {
      const std::string_view rest(word, static_cast<std::size_t>(text + whole - word));
      for (const std::string_view w : kDefinitionWords) {
        if (rest.starts_with(w) && (rest.size() == w.size() || !kCompiler.word.has(rest[w.size()]))) {
          if (count_++ == 0) first_ = lines + 1 + static_cast<long>(std::count(text, start, '\n'));
          break;
        }
      }
    }
    // The next tab after this line's leading run.
    const std::size_t next = static_cast<std::size_t>(word - text);
    tab = next < whole ? static_cast<const char*>(std::memchr(word, kTab, whole - next)) : nullptr;
  }
}

bool IgnoreMarks::marked(long line) const { return std::binary_search(lines_.begin(), lines_.end(), line); }

}  // namespace paldrune
