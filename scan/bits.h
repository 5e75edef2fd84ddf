// Bit maps over a block of text: bit i of word i / 64 stands for byte i.
#ifndef PALDRUNE_SCAN_BITS_H
#define PALDRUNE_SCAN_BITS_H

#include <bit>
#include <cstddef>
#include <cstdint>

namespace paldrune {

inline void setbit(std::uint64_t* map, std::size_t i) { map[i >> 6] |= std::uint64_t{1} << (i & 63); }
inline bool testbit(const std::uint64_t* map, std::size_t i) { return (map[i >> 6] >> (i & 63)) & 1; }

// The first set bit at or after `i`; the caller knows that there is one.
inline std::size_t nextbit(const std::uint64_t* map, std::size_t i) {
  std::size_t w = i >> 6;
  std::uint64_t bits = map[w] & (~std::uint64_t{0} << (i & 63));
  while (bits == 0) bits = map[++w];
  return w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
}

// The first set bit at or after `i` and before `end`; `end` when there is none.
inline std::size_t nextbit(const std::uint64_t* map, std::size_t i, std::size_t end) {
  if (i >= end) return end;
  std::size_t w = i >> 6;
  const std::size_t last = (end - 1) >> 6;
  std::uint64_t bits = map[w] & (~std::uint64_t{0} << (i & 63));
  while (bits == 0) {
    if (w == last) return end;
    bits = map[++w];
  }
  const std::size_t at = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  return at < end ? at : end;
}

// The last set bit before `i` and at or after `begin`; `begin - 1` (as a
// signed value) when there is none.
inline long prevbit(const std::uint64_t* map, std::size_t begin, std::size_t i) {
  if (i <= begin) return static_cast<long>(begin) - 1;
  std::size_t w = (i - 1) >> 6;
  const std::size_t first = begin >> 6;
  std::uint64_t bits = map[w] & (~std::uint64_t{0} >> (63 - ((i - 1) & 63)));
  while (bits == 0) {
    if (w == first) return static_cast<long>(begin) - 1;
    bits = map[--w];
  }
  const std::size_t at = w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
  return at >= begin ? static_cast<long>(at) : static_cast<long>(begin) - 1;
}

// The number of set bits of `x`. Without a population-count instruction in the
// target, std::popcount becomes a library call; this inline form is faster.
inline unsigned ones(std::uint64_t x) {
#ifdef __POPCNT__
  return static_cast<unsigned>(std::popcount(x));
#else
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<unsigned>((x * 0x0101010101010101) >> 56);
#endif
}

// The number of set bits in [begin, end).
inline std::size_t countbits(const std::uint64_t* map, std::size_t begin, std::size_t end) {
  if (begin >= end) return 0;
  std::size_t w = begin >> 6;
  const std::size_t last = (end - 1) >> 6;
  std::uint64_t bits = map[w] & (~std::uint64_t{0} << (begin & 63));
  std::size_t n = 0;
  for (; w < last; bits = map[++w]) n += ones(bits);
  const std::size_t keep = ((end - 1) & 63) + 1;
  if (keep < 64) bits &= (std::uint64_t{1} << keep) - 1;
  return n + ones(bits);
}

}  // namespace paldrune

#endif
