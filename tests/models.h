// Plain models of what the checker's fast structures must give: read as they
// read, one entry or one byte at a time, for tests and the fuzz target to
// compare against.
#ifndef PALDRUNE_TESTS_MODELS_H
#define PALDRUNE_TESTS_MODELS_H

#include <string>
#include <string_view>
#include <vector>

#include "scan/chars.h"
#include "scan/linereader.h"
#include "scan/rules.h"

namespace paldrune {

// The first entry of `names`, in index order, whose whole name stands at the
// start of `text` and is not followed by an identifier byte (`ident`: letters
// and digits in the classic reading): what the action look-up of a call must
// find. -1 when there is none.
inline long walk(const std::vector<std::string>& names, const std::string& text, const CharSet& ident = kClassic.name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (text.compare(0, name.size(), name) == 0 && !ident.has(text.c_str()[name.size()])) return static_cast<long>(i);
  }
  return -1;
}

// `text` with A-Z made a-z.
inline std::string folded(std::string text) {
  for (char& c : text) c = to_lower(c);
  return text;
}

// The first entry of `names` that is `live`, in index order, whose name equals
// the run of identifier bytes that starts `text` when letter case is ignored:
// what the look-up of a name in the wrong case must find. -1 when there is
// none.
inline long foldwalk(const std::vector<std::string>& names, const std::vector<bool>& live, const std::string& text,
                     const CharSet& ident) {
  std::size_t run = 0;
  while (run < text.size() && ident.has(text[run])) ++run;
  const std::string word = folded(text.substr(0, run));
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (live[i] && folded(names[i]) == word) return static_cast<long>(i);
  }
  return -1;
}

// The line pieces of `bytes` as DOS text, one byte at a time, as the line
// reader's read() delivers them: carriage returns dropped, a Ctrl-Z ends the
// text, a piece ends after its line feed or at `length` bytes, and each
// piece's text ends at its first NUL.
inline std::vector<std::string> dospieces(std::string_view bytes, std::size_t length = kLinePiece) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : bytes) {
    if (c == '\r') continue;
    if (c == '\x1a') break;
    piece += c;
    if (c == '\n' || piece.size() == length) {
      pieces.push_back(piece.substr(0, piece.find('\0')));
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece.substr(0, piece.find('\0')));
  return pieces;
}

}  // namespace paldrune

#endif
