#include "driver/blockmaps.h"

#ifdef __SSE2__
#include <emmintrin.h>

#include <array>
#include <bit>
#include <iterator>
#include <utility>

#include "driver/bits.h"

namespace paldrune {

namespace {

// A few distinct bytes, compared all at once in a sweep.
struct Bytes {
  char c[16] = {};
  std::size_t n = 0;
  constexpr void add(char b) {
    for (std::size_t i = 0; i < n; ++i) {
      if (c[i] == b) return;
    }
    c[n++] = b;
  }
};

// The bytes that the sweep compares for the rules `R`, as constants of the
// compile, and what it assumes of them.
template <const Rules& R>
struct Sweep {
  static constexpr char quote = R.quote;
  static constexpr char escape = R.escape;
  static constexpr char mark = R.directive;
  static constexpr char colon = R.header_colon;
  static constexpr char open0 = R.comment_open[0], open1 = R.comment_open[1];
  static constexpr char line0 = R.line_comment[0], line1 = R.line_comment[1];
  static constexpr char close0 = R.comment_close[0], close1 = R.comment_close[1];
  static constexpr Bytes blanks = [] {
    Bytes b;
    for (const char c : R.blanks) b.add(c);
    return b;
  }();
  // Where a definition may begin: a keyword's first byte, or the escape of an
  // escape pair, which does not end the line's leading run.
  static constexpr Bytes keys = [] {
    Bytes b;
    for (const KeywordRule& k : R.keywords) {
      if (k.text.empty()) break;
      b.add(k.text[0]);
    }
    b.add(R.escape);
    return b;
  }();
  // The last two bytes of each call prefix, and whether it is longer.
  static constexpr std::size_t prefixes = std::size(R.prefixes);
  static constexpr auto last0 = [] {
    std::array<char, prefixes> a{};
    for (std::size_t k = 0; k < prefixes; ++k) a[k] = R.prefixes[k].text[R.prefixes[k].text.size() - 2];
    return a;
  }();
  static constexpr auto last1 = [] {
    std::array<char, prefixes> a{};
    for (std::size_t k = 0; k < prefixes; ++k) a[k] = R.prefixes[k].text[R.prefixes[k].text.size() - 1];
    return a;
  }();
  static constexpr auto longer = [] {
    std::array<bool, prefixes> a{};
    for (std::size_t k = 0; k < prefixes; ++k) a[k] = R.prefixes[k].text.size() > 2;
    return a;
  }();

  static_assert(R.comment_open.size() == 2 && R.comment_close.size() == 2 && R.line_comment.size() == 2,
                "the sweep marks two-byte comment texts at their first byte");
  static_assert(R.comment_open != R.line_comment);
  static_assert(R.comment_open.find(R.quote) == std::string_view::npos &&
                    R.comment_close.find(R.quote) == std::string_view::npos &&
                    R.line_comment.find(R.quote) == std::string_view::npos &&
                    R.comment_open.find(R.escape) == std::string_view::npos &&
                    R.comment_close.find(R.escape) == std::string_view::npos &&
                    R.line_comment.find(R.escape) == std::string_view::npos,
                "an escape pair never overlaps a comment text");
  static constexpr bool prefixes_fit = [] {
    for (const PrefixRule& p : R.prefixes) {
      if (p.text.size() < 2) return false;
    }
    return true;
  }();
  static_assert(prefixes_fit, "every call prefix is marked by its last two bytes");
};

// The bytes of one 64-byte stretch that matter, before the piece ends are
// taken into account. Pair bits compare the byte after each byte, and
// `escaped` the byte before, whatever piece that byte is in.
struct Raw {
  std::uint64_t quote = 0;    // the quote
  std::uint64_t escaped = 0;  // the byte before is the escape
  std::uint64_t nul = 0;      // NUL
  std::uint64_t opens = 0;    // a comment's opening or a line comment
  std::uint64_t close = 0;    // a comment's close
  std::uint64_t mark = 0;     // the directive mark
  std::uint64_t shorts = 0;   // calls: a two-byte prefix
  std::uint64_t longs = 0;    // calls: the last two bytes of a longer prefix
  std::uint64_t colon = 0;    // definitions: the header colon
  std::uint64_t blank = 0;    // definitions: a blank
  std::uint64_t key = 0;      // definitions: a byte where a definition may begin
};

template <char C>
inline __m128i eq(__m128i v) {
  return _mm_cmpeq_epi8(v, _mm_set1_epi8(C));
}
template <char A, char B>
inline __m128i pair(__m128i v, __m128i after) {
  return _mm_and_si128(eq<A>(v), eq<B>(after));
}
template <const Bytes& B, std::size_t... I>
inline __m128i anyof(__m128i v, std::index_sequence<I...>) {
  return (_mm_setzero_si128() | ... | eq<B.c[I]>(v));
}
template <const Bytes& B>
inline __m128i anyof(__m128i v) {
  return anyof<B>(v, std::make_index_sequence<B.n>{});
}
inline std::uint64_t bits(__m128i m, unsigned shift) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m))) << shift;
}

// The prefixes' last two bytes, marked in `shorts` for the two-byte ones and
// in `longs` for the longer ones.
template <const Rules& R, std::size_t... K>
inline void prefixpairs(__m128i v, __m128i after, __m128i& shorts, __m128i& longs, std::index_sequence<K...>) {
  using S = Sweep<R>;
  ((S::longer[K] ? (longs = _mm_or_si128(longs, pair<S::last0[K], S::last1[K]>(v, after)))
                 : (shorts = _mm_or_si128(shorts, pair<S::last0[K], S::last1[K]>(v, after)))),
   ...);
}

// Always inlined into the sweep: a call per 64 bytes costs more than the
// compares.
template <const Rules& R, bool calls>
[[gnu::always_inline]] inline void raw64(const char* p, Raw& r) {
  using S = Sweep<R>;
  for (unsigned q = 0; q < 4; ++q) {
    const char* at = p + 16 * q;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    const unsigned shift = 16 * q;
    r.quote |= bits(eq<S::quote>(v), shift);
    r.escaped |= bits(eq<S::escape>(before), shift);
    r.nul |= bits(_mm_cmpeq_epi8(v, _mm_setzero_si128()), shift);
    r.opens |= bits(_mm_or_si128(pair<S::open0, S::open1>(v, after), pair<S::line0, S::line1>(v, after)), shift);
    r.close |= bits(pair<S::close0, S::close1>(v, after), shift);
    r.mark |= bits(eq<S::mark>(v), shift);
    if constexpr (calls) {
      __m128i shorts = _mm_setzero_si128();
      __m128i longs = _mm_setzero_si128();
      prefixpairs<R>(v, after, shorts, longs, std::make_index_sequence<S::prefixes>{});
      r.shorts |= bits(shorts, shift);
      r.longs |= bits(longs, shift);
    } else {
      r.colon |= bits(eq<S::colon>(v), shift);
      r.blank |= bits(anyof<S::blanks>(v), shift);
      r.key |= bits(anyof<S::keys>(v), shift);
    }
  }
}

// Sets in `prefixes` the start of each longer prefix that ends in the two
// bytes at `i` (which stand in one piece) and begins in the same piece.
template <const Rules& R>
inline void longprefix(const char* text, std::size_t i, const std::uint64_t* ends, std::uint64_t* prefixes) {
  for (const PrefixRule& prefix : R.prefixes) {
    const std::size_t before = prefix.text.size() - 2;
    if (before == 0 || i < before) continue;
    const std::size_t start = i - before;
    if (prefix.text == std::string_view(text + start, prefix.text.size()) && nextbit(ends, start, i) == i) {
      setbit(prefixes, start);
    }
  }
}

template <const Rules& R, bool calls>
void build(const char* text, std::size_t size, const std::uint64_t* ends, BlockMaps& maps) {
  const std::size_t words = (size + 63) / 64;
  std::uint64_t starts_carry = 1;  // the block begins a piece
  std::uint64_t add_carry = 0;     // of the blank-run sum below
  std::uint64_t anynul = 0;
  for (std::size_t w = 0; w < words; ++w) {
    Raw r;
    raw64<R, calls>(text + 64 * w, r);
    const std::uint64_t end = ends[w];
    const std::uint64_t starts = (end << 1) | starts_carry;  // first bytes of pieces
    starts_carry = end >> 63;
    const std::uint64_t valid = 64 * (w + 1) <= size ? ~std::uint64_t{0} : (std::uint64_t{1} << (size % 64)) - 1;
    const std::uint64_t inpiece = ~end;  // a pair that begins here ends in the same piece
    // An escape that ends a piece does not escape the quote that begins the next.
    const std::uint64_t quote = r.quote & ~(r.escaped & ~starts);
    const std::uint64_t nul = r.nul & valid;
    const std::uint64_t events = quote | (r.opens & inpiece) | (r.mark & starts) | r.nul;
    anynul |= nul;
    maps.quotes[w] = (quote | nul) & valid;
    maps.closes[w] = ((r.close & inpiece) | nul) & valid;
    if constexpr (calls) {
      maps.prefixes[w] = r.shorts & inpiece & valid;
      maps.code[w] = events & valid;
      // A longer prefix's start may lie in the word before.
      for (std::uint64_t up = r.longs & inpiece & valid; up != 0; up &= up - 1) {
        longprefix<R>(text, 64 * w + static_cast<std::size_t>(std::countr_zero(up)), ends, maps.prefixes);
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

template <const Rules& R>
void mapblock(const char* text, std::size_t size, const std::uint64_t* ends, bool calls, BlockMaps& maps) {
  if (calls) {
    build<R, true>(text, size, ends, maps);
  } else {
    build<R, false>(text, size, ends, maps);
  }
}

template void mapblock<kClassic>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&);
template void mapblock<kCompiler>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&);

}  // namespace paldrune

#endif
