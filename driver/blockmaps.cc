#include "driver/blockmaps.h"

#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "driver/bits.h"

namespace paldrune {

namespace {

// The bytes of one 64-byte stretch that matter, before the piece ends are
// taken into account. `next` and `prev` bits compare the byte after and
// before each byte, whatever piece it is in.
struct Raw {
  std::uint64_t quote = 0;      // '"'
  std::uint64_t escaped = 0;    // the byte before is '\\'
  std::uint64_t nul = 0;        // NUL
  std::uint64_t slash = 0;      // '/' followed by '/' or '*'
  std::uint64_t close = 0;      // '*' followed by '/'
  std::uint64_t hash = 0;       // '#'
  std::uint64_t lower = 0;      // 'd' or 'i' followed by 'o'
  std::uint64_t upper = 0;      // 'D' or 'I' followed by 'o'
  std::uint64_t colon = 0;      // ':'
  std::uint64_t blank = 0;      // ' '
  std::uint64_t key = 0;        // 'v', 'a', 'd', 'i' or '\\'
};

#ifdef __SSE2__
inline __m128i eq(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }
inline std::uint64_t bits(__m128i m, unsigned shift) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m))) << shift;
}
#endif

template <bool calls>
inline void raw64(const char* p, Raw& r) {
#ifdef __SSE2__
  for (unsigned q = 0; q < 4; ++q) {
    const char* at = p + 16 * q;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    const unsigned shift = 16 * q;
    r.quote |= bits(eq(v, '"'), shift);
    r.escaped |= bits(eq(before, '\\'), shift);
    r.nul |= bits(_mm_cmpeq_epi8(v, _mm_setzero_si128()), shift);
    r.slash |= bits(_mm_and_si128(eq(v, '/'), _mm_or_si128(eq(after, '/'), eq(after, '*'))), shift);
    r.close |= bits(_mm_and_si128(eq(v, '*'), eq(after, '/')), shift);
    r.hash |= bits(eq(v, '#'), shift);
    if constexpr (calls) {
      const __m128i o = eq(after, 'o');
      r.lower |= bits(_mm_and_si128(_mm_or_si128(eq(v, 'd'), eq(v, 'i')), o), shift);
      r.upper |= bits(_mm_and_si128(_mm_or_si128(eq(v, 'D'), eq(v, 'I')), o), shift);
    } else {
      r.colon |= bits(eq(v, ':'), shift);
      r.blank |= bits(eq(v, ' '), shift);
      r.key |= bits(_mm_or_si128(_mm_or_si128(_mm_or_si128(eq(v, 'v'), eq(v, 'a')), _mm_or_si128(eq(v, 'd'), eq(v, 'i'))),
                                 eq(v, '\\')),
                    shift);
    }
  }
#else
  for (unsigned i = 0; i < 64; ++i) {
    const char c = p[i], after = p[i + 1], before = p[static_cast<long>(i) - 1];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (c == '"') r.quote |= bit;
    if (before == '\\') r.escaped |= bit;
    if (c == '\0') r.nul |= bit;
    if (c == '/' && (after == '/' || after == '*')) r.slash |= bit;
    if (c == '*' && after == '/') r.close |= bit;
    if (c == '#') r.hash |= bit;
    if constexpr (calls) {
      if ((c == 'd' || c == 'i') && after == 'o') r.lower |= bit;
      if ((c == 'D' || c == 'I') && after == 'o') r.upper |= bit;
    } else {
      if (c == ':') r.colon |= bit;
      if (c == ' ') r.blank |= bit;
      if (c == 'v' || c == 'a' || c == 'd' || c == 'i' || c == '\\') r.key |= bit;
    }
  }
#endif
}

template <bool calls>
void build(const char* text, std::size_t size, const std::uint64_t* ends, BlockMaps& maps) {
  const std::size_t words = (size + 63) / 64;
  std::uint64_t starts_carry = 1;  // the block begins a piece
  std::uint64_t add_carry = 0;     // of the blank-run sum below
  std::uint64_t anynul = 0;
  for (std::size_t w = 0; w < words; ++w) {
    Raw r;
    raw64<calls>(text + 64 * w, r);
    const std::uint64_t end = ends[w];
    const std::uint64_t starts = (end << 1) | starts_carry;  // first bytes of pieces
    starts_carry = end >> 63;
    const std::uint64_t valid = 64 * (w + 1) <= size ? ~std::uint64_t{0} : (std::uint64_t{1} << (size % 64)) - 1;
    const std::uint64_t inpiece = ~end;  // a pair that begins here ends in the same piece
    // A '\\' that ends a piece does not escape the '"' that begins the next.
    const std::uint64_t quote = r.quote & ~(r.escaped & ~starts);
    const std::uint64_t nul = r.nul & valid;
    const std::uint64_t events = quote | (r.slash & inpiece) | (r.hash & starts) | r.nul;
    anynul |= nul;
    maps.quotes[w] = (quote | nul) & valid;
    maps.closes[w] = ((r.close & inpiece) | nul) & valid;
    if constexpr (calls) {
      maps.prefixes[w] = r.lower & inpiece & valid;
      maps.code[w] = events & valid;
      // "verDo" and "verIo": the "Do" or "Io" with "ver" before it in the
      // same piece. Its start may lie in the word before.
      for (std::uint64_t up = r.upper & inpiece & valid; up != 0; up &= up - 1) {
        const std::size_t i = 64 * w + static_cast<std::size_t>(std::countr_zero(up));
        if (i >= 3 && text[i - 3] == 'v' && text[i - 2] == 'e' && text[i - 1] == 'r' && nextbit(ends, i - 3, i) == i) {
          setbit(maps.prefixes, i - 3);
        }
      }
    } else {
      // The first non-blank byte of each piece: a piece that begins with one
      // is its own; from a piece that begins with blanks, adding its first
      // bit to the run of blanks carries to the byte after the run.
      const std::uint64_t blank = r.blank;
      std::uint64_t sum;
      const bool c1 = __builtin_add_overflow(blank, starts & blank, &sum);
      const bool c2 = __builtin_add_overflow(sum, add_carry, &sum);
      add_carry = (c1 || c2) ? 1 : 0;
      const std::uint64_t first = ((starts & ~blank) | (sum & ~blank)) & valid;
      maps.firsts[w] = first;
      maps.code[w] = (events | (r.colon & ~starts) | (first & r.key)) & valid;
    }
  }
  if constexpr (calls) {
    for (std::size_t w = 0; w < words; ++w) maps.code[w] |= maps.prefixes[w];
  }
  for (std::size_t w = words; w < words + 2; ++w) {
    maps.code[w] = maps.quotes[w] = maps.closes[w] = maps.prefixes[w] = maps.firsts[w] = 0;
  }
  maps.nuls = anynul != 0;
}

}  // namespace

void mapblock(const char* text, std::size_t size, const std::uint64_t* ends, bool calls, BlockMaps& maps) {
  if (calls) {
    build<true>(text, size, ends, maps);
  } else {
    build<false>(text, size, ends, maps);
  }
}

}  // namespace paldrune
