#include "driver/scanner.h"

#include <cstring>

#include "report/chars.h"
#include "report/errors.h"
#include "verbs/definitions.h"
#include "verify/chcall.h"

namespace paldrune {

namespace {

// String and comment state, carried from line to line within one file.
struct TextState {
  bool instring = false;
  bool incomment = false;
};

// The bytes at which the character loop has something to do in one state; at
// every other byte it only moves on, so it passes over runs of them at once.
// The terminator is in every table.
struct Stops {
  bool at[256];
};

constexpr Stops stopsat(const char* bytes) {
  Stops s{};
  s.at[0] = true;
  for (const char* p = bytes; *p != '\0'; ++p) s.at[static_cast<unsigned char>(*p)] = true;
  return s;
}

constexpr Stops stopsbutblank() {
  Stops s{};
  for (bool& b : s.at) b = true;
  s.at[static_cast<unsigned char>(' ')] = false;
  return s;
}

// In a comment only "*/" and a backslash-quote pair count; in a string only
// a double quote and the pair. In code a backslash, a slash or a double quote
// may change the state; besides, the definition pass looks at every byte
// that is not a blank while keyscan is 1 and at colons after that, and the
// verification pass looks at the first bytes of the call prefixes while
// keyscan is 1.
constexpr Stops kInComment = stopsat("\\*");
constexpr Stops kInString = stopsat("\\\"");
constexpr Stops kKeywords = stopsbutblank();
constexpr Stops kColons = stopsat("\\/\":");
constexpr Stops kPrefixes = stopsat("\\/\"vdi");
constexpr Stops kCode = stopsat("\\/\"");

const Stops& stopsfor(int phase, const TextState& state, bool keyscan) {
  if (state.incomment) return kInComment;
  if (state.instring) return kInString;
  if (phase == 0) return keyscan ? kKeywords : kColons;
  return keyscan ? kPrefixes : kCode;
}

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

// The definition dispatch at `j`; returns false when the rest of the line is
// not examined.
bool definition(Run& run, char* line, long j, bool& keyscan) {
  const char* at = line + j;
  if (j > 0 && *at == ':') {
    headertest(run, line, j);
    return false;
  }
  // Every keyword begins with 'v', 'a', 'd' or 'i': most lines are settled
  // by their first byte.
  if (keyscan && (*at == 'v' || *at == 'a' || *at == 'd' || *at == 'i')) {
    if (std::strncmp(at, "verb ", 5) == 0 || std::strncmp(at, "verb=", 5) == 0) {
      run.lastword = verbsyn(run, run.lastword, run.lastverb, at);
    } else if (std::strncmp(at, "action", 6) == 0) {
      action(run, run.lastverb, at);
      return false;
    } else if (std::strncmp(at, "doAction", 8) == 0 || std::strncmp(at, "ioAction", 8) == 0) {
      run.lastact = oAction(run, run.lastact, run.lastverb, at);
      return false;
    }
  }
  if (*at != ' ') keyscan = false;
  return true;
}

// The call dispatch at `j`: a call prefix there goes to chcall, whose
// look-ahead decides whether later prefixes on the line are still compared.
void calls(Run& run, const char* line, long j, bool& keyscan) {
  if (!keyscan) return;
  const char* at = line + j;
  int form = 0;
  long length = 0;
  // Byte comparisons, not strncmp: this runs for every byte while keyscan is 1.
  if (at[0] == 'v' && at[1] == 'e' && at[2] == 'r' && at[3] == 'D' && at[4] == 'o') {
    form = 1, length = 5;
  } else if (at[0] == 'v' && at[1] == 'e' && at[2] == 'r' && at[3] == 'I' && at[4] == 'o') {
    form = 2, length = 5;
  } else if (at[0] == 'd' && at[1] == 'o') {
    form = 3, length = 2;
  } else if (at[0] == 'i' && at[1] == 'o') {
    form = 4, length = 2;
  } else {
    return;
  }
  keyscan = chcall(run, line, j + length, form, run.lastact) != 0;
}

// Examines one line from column 0: the character loop.
void scanline(Run& run, char* line, TextState& state) {
  bool keyscan = true;
  if (run.phase == 1) {
    run.prefixes.index(line);
    keyscan = run.prefixes.any_from(0);
  }
  if (!state.instring && !state.incomment && line[0] == '#') {
    directive(run, line);
    return;
  }
  for (long j = 0;;) {
    // Past the line's last prefix text no call can begin, whatever keyscan says.
    const Stops& stops = stopsfor(run.phase, state, keyscan && (run.phase == 0 || run.prefixes.any_from(j)));
    while (!stops.at[static_cast<unsigned char>(line[j])]) ++j;
    if (line[j] == '\0') break;
    const char c = line[j];
    const char n = line[j + 1];
    if (c == '\\' && n == '"') {
      j += 2;
    } else if (state.incomment) {
      if (c == '*' && n == '/') {
        state.incomment = false;
        j += 2;
      } else {
        ++j;
      }
    } else if (state.instring) {
      if (c == '"') state.instring = false;
      ++j;
    } else if (c == '/' && n == '/') {
      return;
    } else if (c == '/' && n == '*') {
      state.incomment = true;
      j += 2;
    } else if (c == '"') {
      state.instring = true;
      ++j;
    } else if (run.phase == 0) {
      if (!definition(run, line, j, keyscan)) return;
      ++j;
    } else {
      calls(run, line, j, keyscan);
      ++j;
    }
  }
}

}  // namespace

void scanfile(Run& run, LineReader& reader) {
  char line[kLinePiece + 1];
  TextState state;
  while (reader.read(line)) {
    ++run.linenum;
    scanline(run, line, state);
  }
}

}  // namespace paldrune
