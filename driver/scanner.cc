#include "driver/scanner.h"

#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// One bit per byte of a line piece: bit j of word j / 64 stands for byte j.
// A piece and its terminator take at most 199 bits.
struct Bits {
  std::uint64_t w[4];
};

constexpr Bits kNoBits = {};

#ifdef __SSE2__
// The 16 byte-compare results of `match` as bits `shift` to `shift` + 15.
inline std::uint64_t chunkbits(__m128i match, unsigned shift) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(match))) << shift;
}
#endif

inline void setbit(Bits& b, std::size_t j) { b.w[j >> 6] |= std::uint64_t{1} << (j & 63); }

// The first byte at or after `j` whose bit is set in `a` or in `b`. The
// caller knows that there is one within the piece: the terminator's.
inline long firstof(const Bits& a, const Bits& b, long j) {
  std::size_t w = static_cast<std::size_t>(j) >> 6;
  std::uint64_t bits = (a.w[w] | b.w[w]) & (~std::uint64_t{0} << (j & 63));
  while (bits == 0) {
    ++w;
    bits = a.w[w] | b.w[w];
  }
  return static_cast<long>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

// The first byte at or after `j` whose bit is not set in `a`.
inline long firstnotin(const Bits& a, long j) {
  std::size_t w = static_cast<std::size_t>(j) >> 6;
  std::uint64_t bits = ~a.w[w] & (~std::uint64_t{0} << (j & 63));
  while (bits == 0) bits = ~a.w[++w];
  return static_cast<long>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

// What the character loop needs to know of the bytes of one line, found in
// one sweep over the line before the loop runs: the loop then goes straight
// from one byte that matters to the next. Bits past the line's first NUL are
// not defined, except that `prefixes` has none there; the loop never goes
// past that NUL. Only the words up to the one that holds the piece's
// terminator are filled.
struct LineMap {
  // '\\', '/', '"', '*' and NUL: every byte at which a string or a comment
  // may open or close, and the end of the text. A few of them matter only in
  // some states ('*' only in a comment); the loop passes over the others.
  Bits stops;
  Bits colons;  // ':', in the definition pass
  Bits blanks;  // ' ', in the definition pass
  // Verification pass: where "do", "io", "verDo" and "verIo" begin, before
  // the end of the text.
  Bits prefixes;
  long last;  // the last of those starts; -1 when there is none
};

// Fills `map` for the piece `line` of `length` bytes, as if a terminator
// stood at line[length]; what stands there is the next piece's first byte. `calls` selects the verification
// pass's prefixes over the definition pass's colons and blanks. Only the
// words that hold the bits 0 to length are filled: the loop stops at the
// terminator's bit and reads no further. The SSE2 sweep reads the 16-byte
// chunks that cover the bytes 0 to length, up to 15 bytes past line[length]
// (LineReader leaves room for them); the portable one reads the bytes before
// line[length] alone. Both give the same bits.
template <bool calls>
void mapline(const char* line, std::size_t length, LineMap& map) {
  const std::size_t words = length / 64 + 1;
  Bits nuls, lower, upper, os;
  for (std::size_t w = 0; w < words; ++w) {
    std::uint64_t stops = 0, colons = 0, blanks = 0, nul = 0, di = 0, DI = 0, o = 0;
#ifdef __SSE2__
    for (std::size_t q = 0; q < 4 && 64 * w + 16 * q <= length; ++q) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 64 * w + 16 * q));
      const __m128i isnul = _mm_cmpeq_epi8(v, _mm_setzero_si128());
      const __m128i stop =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\')), _mm_cmpeq_epi8(v, _mm_set1_epi8('/'))),
                       _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('*'))));
      const unsigned shift = static_cast<unsigned>(16 * q);
      stops |= chunkbits(_mm_or_si128(stop, isnul), shift);
      if constexpr (calls) {
        nul |= chunkbits(isnul, shift);
        di |= chunkbits(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('d')), _mm_cmpeq_epi8(v, _mm_set1_epi8('i'))), shift);
        DI |= chunkbits(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('D')), _mm_cmpeq_epi8(v, _mm_set1_epi8('I'))), shift);
        o |= chunkbits(_mm_cmpeq_epi8(v, _mm_set1_epi8('o')), shift);
      } else {
        colons |= chunkbits(_mm_cmpeq_epi8(v, _mm_set1_epi8(':')), shift);
        blanks |= chunkbits(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), shift);
      }
    }
#else
    for (std::size_t i = 0; i < 64 && 64 * w + i < length; ++i) {
      const char c = line[64 * w + i];
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (c == '\\' || c == '/' || c == '"' || c == '*' || c == '\0') stops |= bit;
      if constexpr (calls) {
        if (c == '\0') nul |= bit;
        if (c == 'd' || c == 'i') di |= bit;
        if (c == 'D' || c == 'I') DI |= bit;
        if (c == 'o') o |= bit;
      } else {
        if (c == ':') colons |= bit;
        if (c == ' ') blanks |= bit;
      }
    }
#endif
    map.stops.w[w] = stops;
    if constexpr (calls) {
      nuls.w[w] = nul;
      lower.w[w] = di;
      upper.w[w] = DI;
      os.w[w] = o;
    } else {
      map.colons.w[w] = colons;
      map.blanks.w[w] = blanks;
    }
  }
  // The byte at line[length] is not the piece's: its bits are dropped, and it
  // stops the loop as a terminator would.
  const std::size_t lastword = words - 1;
  const std::uint64_t before = (std::uint64_t{1} << (length % 64)) - 1;
  map.stops.w[lastword] = (map.stops.w[lastword] & before) | (before + 1);
  map.last = -1;
  if constexpr (!calls) {
    map.blanks.w[lastword] &= before;
  } else {
    // "do" and "io": a 'd' or an 'i' followed by an 'o'. "verDo" and
    // "verIo": a 'D' or an 'I' followed by an 'o', with "ver" before it. A
    // prefix text ends before the text does, at its first NUL.
    nuls.w[lastword] = (nuls.w[lastword] & before) | (before + 1);
    os.w[lastword] &= before;  // an 'o' that begins the next piece ends no prefix text here
    const std::size_t end = static_cast<std::size_t>(firstof(nuls, nuls, 0));
    for (std::size_t w = 0; w < words; ++w) {
      const std::uint64_t beforeo = (os.w[w] >> 1) | (w < lastword ? os.w[w + 1] << 63 : 0);
      map.prefixes.w[w] = lower.w[w] & beforeo;
      for (std::uint64_t up = upper.w[w] & beforeo; up != 0; up &= up - 1) {
        const std::size_t i = 64 * w + static_cast<std::size_t>(std::countr_zero(up));
        if (i >= 3 && line[i - 3] == 'v' && line[i - 2] == 'e' && line[i - 1] == 'r') setbit(map.prefixes, i - 3);
      }
    }
    for (std::size_t w = 0; w < words; ++w) {
      if (end <= 64 * w) {
        map.prefixes.w[w] = 0;
      } else if (end < 64 * (w + 1)) {
        map.prefixes.w[w] &= (std::uint64_t{1} << (end % 64)) - 1;
      }
    }
    for (std::size_t w = words; w-- > 0;) {
      if (map.prefixes.w[w] != 0) {
        map.last = static_cast<long>(64 * w + 63 - static_cast<std::size_t>(std::countl_zero(map.prefixes.w[w])));
        break;
      }
    }
  }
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

// True when the NUL-terminated `text` begins with `word`. Inline byte
// compares: the dispatch makes them at the first byte of most lines.
inline bool begins(const char* text, const char* word) {
  for (; *word != '\0'; ++text, ++word) {
    if (*text != *word) return false;
  }
  return true;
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
    if (begins(at, "verb ") || begins(at, "verb=")) {
      run.lastword = verbsyn(run, run.lastword, run.lastverb, at);
    } else if (begins(at, "action")) {
      action(run, run.lastverb, at);
      return false;
    } else if (begins(at, "doAction") || begins(at, "ioAction")) {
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
  // The map found a prefix text here: which one is settled by a few bytes.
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

// Examines one line from column 0: the character loop. `line` is `length`
// bytes long, as LineReader delivers it.
void scanline(Run& run, char* line, std::size_t length, TextState& state) {
  LineMap map;
  bool keyscan = true;
  if (run.phase == 1) {
    mapline<true>(line, length, map);
    run.prefixes.set(line, map.last);
    keyscan = map.last >= 0;
  } else {
    mapline<false>(line, length, map);
  }
  // The routines that the loop hands the line to read it as NUL-terminated
  // text. The terminator is written only for them: the byte it covers begins
  // the next piece in the read block, and the store, and LineReader putting
  // the byte back, would make the next sweep's loads wait.
  bool terminated = false;
  auto terminate = [&] {
    if (!terminated) line[length] = '\0';
    terminated = true;
  };
  if (!state.instring && !state.incomment && line[0] == '#') {
    if (run.phase == 0) {
      terminate();
      directive(run, line);
    }
    return;
  }
  for (long j = 0;;) {
    // Go to the next byte at which the current state has something to do.
    if (state.incomment || state.instring) {
      j = firstof(map.stops, kNoBits, j);
    } else if (run.phase == 0) {
      j = keyscan ? firstnotin(map.blanks, j) : firstof(map.stops, map.colons, j);
    } else {
      j = firstof(map.stops, keyscan ? map.prefixes : kNoBits, j);
    }
    const char c = static_cast<std::size_t>(j) < length ? line[j] : '\0';
    if (c == '\0') break;
    const char n = static_cast<std::size_t>(j) + 1 < length ? line[j + 1] : '\0';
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
      // Only a keyword compare reads on past the byte (a header ends at
      // its colon); every keyword begins with 'v', 'a', 'd' or 'i'.
      if (keyscan && (c == 'v' || c == 'a' || c == 'd' || c == 'i')) terminate();
      if (!definition(run, line, j, keyscan)) return;
      ++j;
    } else {
      terminate();
      calls(run, line, j, keyscan);
      ++j;
    }
  }
}

}  // namespace

void scanfile(Run& run, LineReader& reader) {
  TextState state;
  std::size_t length = 0;
  while (char* line = reader.next(length)) {
    ++run.linenum;
    scanline(run, line, length, state);
  }
}

}  // namespace paldrune
