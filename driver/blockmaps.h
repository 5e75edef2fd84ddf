// Where the bytes that the character loop acts on stand in one block of text,
// found in one sweep over the block before the loop runs.
#ifndef PALDRUNE_DRIVER_BLOCKMAPS_H
#define PALDRUNE_DRIVER_BLOCKMAPS_H

#include <cstddef>
#include <cstdint>

#include "driver/linereader.h"

namespace paldrune {

// Bit maps over a block, one bit per byte as in bits.h. A pair of bytes (such
// as "//") is marked at its first byte, and only when both stand in the same
// piece. Bits at or after the block's size are clear.
struct BlockMaps {
  // Outside strings and comments, the bytes at which something happens: an
  // unescaped '"', "//" or "/*", a '#' that begins a piece, a NUL, and
  //   in the verification pass, the start of "do", "io", "verDo" or "verIo";
  //   in the definition pass, a ':' that does not begin a piece, and the
  //   first byte of a piece that is not a blank, when it is 'v', 'a', 'd',
  //   'i' (a keyword may begin there) or '\\'.
  std::uint64_t code[kBlockWords];
  std::uint64_t quotes[kBlockWords];    // inside a string: an unescaped '"', a NUL
  std::uint64_t closes[kBlockWords];    // inside a comment: "*/", a NUL
  std::uint64_t prefixes[kBlockWords];  // verification pass: the prefix texts
  std::uint64_t firsts[kBlockWords];    // definition pass: each piece's first byte that is no blank
  bool nuls = false;                    // the block holds a NUL
};

// Fills `maps` for the first `size` bytes of `text`, whose piece ends are
// `ends` (as LineReader marks them), for the verification pass when `calls`
// is set, else for the definition pass. Reads up to 64 bytes before `text`
// and after text[size].
void mapblock(const char* text, std::size_t size, const std::uint64_t* ends, bool calls, BlockMaps& maps);

}  // namespace paldrune

#endif
