#include "driver/linereader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace paldrune {

namespace {

constexpr unsigned char kCtrlZ = 0x1A;

// The bytes that a copied read must look at: the line feed, the carriage
// return and the Ctrl-Z. Every other byte is copied as it is.
struct Special {
  bool at[256];
};

constexpr Special special() {
  Special s{};
  s.at[static_cast<unsigned char>('\n')] = true;
  s.at[static_cast<unsigned char>('\r')] = true;
  s.at[kCtrlZ] = true;
  return s;
}

constexpr Special kSpecial = special();

// The size of a seekable file, leaving it at its start; -1 for a pipe, a
// device or an empty file, which are read to their end.
long seekablesize(std::FILE* input) {
  if (std::fseek(input, 0, SEEK_END) != 0) {
    std::clearerr(input);
    return -1;
  }
  const long size = std::ftell(input);
  if (std::fseek(input, 0, SEEK_SET) != 0) std::clearerr(input);
  return size > 0 ? size : -1;
}

}  // namespace

LineReader::LineReader(std::FILE* input) : input_(input), left_(seekablesize(input)) {}

// Moves the unread bytes to the front of the block and reads more after them.
// Returns false when no byte was added.
bool LineReader::refill() {
  if (ended_) return false;
  const std::size_t tail = size_ - next_;
  if (tail != 0) std::memmove(buffer_, buffer_ + next_, tail);
  std::size_t want = kBlock - tail;
  if (left_ >= 0 && static_cast<unsigned long>(left_) < want) want = static_cast<std::size_t>(left_);
  const std::size_t got = want == 0 ? 0 : std::fread(buffer_ + tail, 1, want, input_);
  if (left_ >= 0) left_ -= static_cast<long>(got);
  next_ = 0;
  size_ = tail + got;
  mapblock();
  if (got == 0) {
    ended_ = true;
    if (std::ferror(input_)) failed_ = true;
    return false;
  }
  return true;
}

// Finds the line feeds of the block, and whether it holds a carriage return
// or a Ctrl-Z, in one sweep.
void LineReader::mapblock() {
  const std::size_t words = (size_ + 63) / 64;
  bool plain = true;
#ifdef __SSE2__
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i ctrlz = _mm_set1_epi8(static_cast<char>(kCtrlZ));
  __m128i odd = _mm_setzero_si128();
  // The last word's chunks may read up to 63 bytes past size_, into the
  // slack and the unused end of the block; their bits are cleared below.
  for (std::size_t w = 0; w < words; ++w) {
    std::uint64_t bits = 0;
    for (std::size_t q = 0; q < 4; ++q) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer_ + 64 * w + 16 * q));
      bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * q);
      if (64 * w + 16 * q + 16 <= size_) odd = _mm_or_si128(odd, _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, ctrlz)));
    }
    lf_[w] = bits;
  }
  plain = _mm_movemask_epi8(odd) == 0;
  for (std::size_t i = size_ & ~std::size_t{15}; i < size_ && plain; ++i) plain = buffer_[i] != '\r' && buffer_[i] != kCtrlZ;
#else
  for (std::size_t w = 0; w < words; ++w) lf_[w] = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (buffer_[i] == '\n') lf_[i / 64] |= std::uint64_t{1} << (i % 64);
    if (buffer_[i] == '\r' || buffer_[i] == kCtrlZ) plain = false;
  }
#endif
  if (size_ % 64 != 0) lf_[size_ / 64] &= (std::uint64_t{1} << (size_ % 64)) - 1;
  plain_ = plain;
}

// The length of the piece at buffer_[from] when the block is plain: up to and
// including the first line feed among the next `room` bytes, else `room`.
std::size_t LineReader::toline(std::size_t from, std::size_t room) const {
  const std::size_t end = from + room;
  // Most lines are shorter than 64 bytes: the 64 bits from `from` on, which
  // may span two words, settle them without a loop. Bits of the word after
  // the block's last may be left from an earlier block; they stand past
  // `end`, like the line feeds of later lines, and are not taken.
  const std::size_t w = from / 64;
  const std::size_t shift = from % 64;
  std::uint64_t window = lf_[w] >> shift;
  if (shift != 0) window |= lf_[w + 1] << (64 - shift);
  std::size_t at = end;
  if (window != 0) {
    at = from + static_cast<std::size_t>(std::countr_zero(window));
  } else {
    for (std::size_t p = from + 64; p < end; p += 64) {
      const std::size_t pw = p / 64;
      const std::size_t ps = p % 64;
      std::uint64_t bits = lf_[pw] >> ps;
      if (ps != 0) bits |= lf_[pw + 1] << (64 - ps);
      if (bits != 0) {
        at = p + static_cast<std::size_t>(std::countr_zero(bits));
        break;
      }
    }
  }
  return at < end ? at - from + 1 : room;
}

char* LineReader::next(std::size_t& length) {
  // Put back the byte after the last piece only when it was overwritten: a
  // store there, where the next piece begins, would make its first loads
  // wait.
  if (covered_ != nullptr) {
    if (*covered_ != hidden_) *covered_ = hidden_;
    covered_ = nullptr;
  }
  // With no more than a piece left in the block, the line may go on in the
  // file: read on first, so that the whole piece stands in the block.
  if (size_ - next_ <= kLinePiece) refill();
  if (next_ == size_) return nullptr;
  if (!plain_) return copied(length);

  // No carriage return and no Ctrl-Z: the piece runs to the line feed or to
  // the piece limit, where it stands.
  unsigned char* from = buffer_ + next_;
  length = toline(next_, std::min(size_ - next_, kLinePiece));
  next_ += length;
  covered_ = from + length;
  hidden_ = *covered_;
  return reinterpret_cast<char*>(from);
}

// The piece that starts at the next byte, with its carriage returns dropped
// and cut at a Ctrl-Z, copied out of the block.
char* LineReader::copied(std::size_t& length) {
  length = 0;
  while (length < kLinePiece) {
    if (next_ == size_ && !refill()) break;
    const unsigned char* from = buffer_ + next_;
    const std::size_t room = std::min(size_ - next_, kLinePiece - length);
    // Copy the run of ordinary bytes at once, with the positions held in
    // locals: stores into copy_ could otherwise change the members.
    std::size_t run = 0;
    while (run < room && !kSpecial.at[from[run]]) ++run;
    std::memcpy(copy_ + length, from, run);
    length += run;
    next_ += run;
    if (run == room) continue;
    const unsigned char c = buffer_[next_++];
    if (c == '\r') continue;
    if (c == kCtrlZ) {
      ended_ = true;
      next_ = size_;
      break;
    }
    copy_[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == 0) return nullptr;
  return copy_;
}

bool LineReader::read(char* line) {
  std::size_t length = 0;
  const char* piece = next(length);
  if (piece == nullptr) return false;
  std::memcpy(line, piece, length);
  line[length] = '\0';
  return true;
}

}  // namespace paldrune
