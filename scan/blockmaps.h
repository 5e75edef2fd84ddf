// Where the bytes that the block engine acts on stand in one block of text,
// found in one sweep over the block before the engine's loop runs. The sweep
// compares 16 bytes at a time with SSE2, or 32 with AVX2 where the processor
// has it; a build without SSE2 has no block engine.
#ifndef PALDRUNE_SCAN_BLOCKMAPS_H
#define PALDRUNE_SCAN_BLOCKMAPS_H

#include <cstddef>
#include <cstdint>

#include "scan/linereader.h"
#include "scan/rules.h"

namespace paldrune {

// Bit maps over a block, one bit per byte as in bits.h. A pair of bytes (such
// as the line comment) is marked at its first byte, and only when both stand
// in the same piece. Bits at or after the block's size are clear. The bytes
// named are those of the rules the maps are built for.
struct BlockMaps {
  // Outside strings and comments, the bytes at which something happens: an
  // unescaped quote of either kind, a line comment or a comment's opening, a directive mark
  // that begins a piece, a NUL, and
  //   looking for calls, the start of every call prefix text;
  //   looking for definitions, a header colon that does not begin a piece,
  //   and the first byte of a piece that is not a blank, when a keyword may
  //   begin there or it is the escape.
  std::uint64_t code[kBlockWords];
  std::uint64_t quotes[kBlockWords];    // inside a string: an unescaped quote, a NUL
  std::uint64_t squotes[kBlockWords];   // the same for the second quote, where the rules have one
  std::uint64_t closes[kBlockWords];    // inside a comment: its close, a NUL
  std::uint64_t prefixes[kBlockWords];  // calls: the start of every prefix text
  std::uint64_t firsts[kBlockWords];    // definitions: each piece's first byte that is no blank
  bool nuls = false;                    // the block holds a NUL
};

// The instruction sets a sweep can use: SSE2, 16 bytes at a time, or AVX2,
// 32 bytes at a time, where the processor has it; `best` the widest that
// the processor has. They give the same maps.
enum class Sweeps { best, sse2, avx2 };

// True when this processor can sweep `with`.
bool hassweep(Sweeps with);

// Fills `maps` for the first `size` bytes of `text`, whose piece ends are
// `ends` (as LineReader marks them), by the rules `R`, for the verification
// pass when `calls` is set, else for the definition pass, sweeping with
// `with`, which this processor must have. Reads up to 64 bytes before `text`
// and after text[size].
template <const Rules& R>
void mapblock(const char* text, std::size_t size, const std::uint64_t* ends, bool calls, BlockMaps& maps,
              Sweeps with = Sweeps::best);

extern template void mapblock<kClassic>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&, Sweeps);
extern template void mapblock<kCompiler>(const char*, std::size_t, const std::uint64_t*, bool, BlockMaps&, Sweeps);

}  // namespace paldrune

#endif
