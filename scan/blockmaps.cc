#include "scan/blockmaps.h"

#ifdef __SSE2__
#include <immintrin.h>

#include <array>
#include <bit>
#include <iterator>
#include <utility>

#include "scan/bits.h"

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
  static constexpr char squote = R.squote;
  static constexpr bool squotes = R.squote != '\0';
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
  static_assert(!squotes || (R.squote != R.quote && R.squote != R.escape &&
                             R.comment_open.find(R.squote) == std::string_view::npos &&
                             R.comment_close.find(R.squote) == std::string_view::npos &&
                             R.line_comment.find(R.squote) == std::string_view::npos),
                "the second quote is a byte of its own");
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
  std::uint64_t squote = 0;   // the second quote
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


// The sweep with SSE2, which every build of the block engine has.
namespace sse2 {
using Vec = __m128i;
constexpr unsigned kWidth = 16;
inline Vec load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline Vec cmpeq(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
inline Vec vand(Vec a, Vec b) { return _mm_and_si128(a, b); }
inline Vec vor(Vec a, Vec b) { return _mm_or_si128(a, b); }
inline Vec set1(char c) { return _mm_set1_epi8(c); }
inline Vec zero() { return _mm_setzero_si128(); }
inline std::uint64_t mask(Vec m) { return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m))); }
#include "scan/blocksweep.inc"
}  // namespace sse2

// The same sweep with AVX2, 32 bytes at a time, for the processors that have
// it: every function from here to the end of the namespace is compiled for
// AVX2, and only called after the processor has been asked.
#if defined(__x86_64__) || defined(__i386__)
#define PALDRUNE_HAVE_AVX2_SWEEP 1
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
using Vec = __m256i;
constexpr unsigned kWidth = 32;
inline Vec load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline Vec cmpeq(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
inline Vec vand(Vec a, Vec b) { return _mm256_and_si256(a, b); }
inline Vec vor(Vec a, Vec b) { return _mm256_or_si256(a, b); }
inline Vec set1(char c) { return _mm256_set1_epi8(c); }
inline Vec zero() { return _mm256_setzero_si256(); }
inline std::uint64_t mask(Vec m) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m))); }
#include "scan/blocksweep.inc"
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

bool avx2sweep() {
#ifdef PALDRUNE_HAVE_AVX2_SWEEP
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

}  // namespace

template <const Rules& R>
void mapblock(const char* text, std::size_t size, const std::uint64_t* ends, bool calls, BlockMaps& maps, Sweeps with) {
  if (with == Sweeps::best) with = avx2sweep() ? Sweeps::avx2 : Sweeps::sse2;
#ifdef PALDRUNE_HAVE_AVX2_SWEEP
  if (with == Sweeps::avx2) {
    if (calls) {
      avx2::build<R, true>(text, size, ends, maps);
    } else {
      avx2::build<R, false>(text, size, ends, maps);
    }
    return;
  }
#endif
  if (calls) {
    sse2::build<R, true>(text, size, ends, maps);
  } else {
    sse2::build<R, false>(text, size, ends, maps);
  }
}

bool hassweep(Sweeps with) { return with != Sweeps::avx2 || avx2sweep(); }

template void mapblock<kClassic>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&, Sweeps);
template void mapblock<kCompiler>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&, Sweeps);

}  // namespace paldrune

#endif
