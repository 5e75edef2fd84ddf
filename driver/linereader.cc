#include "driver/linereader.h"

#include <algorithm>
#include <cstring>

namespace paldrune {

namespace {

constexpr unsigned char kCtrlZ = 0x1A;

// The bytes that a read must look at: the line feed, the carriage return and
// the Ctrl-Z. Every other byte is copied as it is.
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

bool LineReader::refill() {
  if (ended_) return false;
  std::size_t want = sizeof buffer_;
  if (left_ >= 0 && static_cast<unsigned long>(left_) < want) want = static_cast<std::size_t>(left_);
  size_ = want == 0 ? 0 : std::fread(buffer_, 1, want, input_);
  if (left_ >= 0) left_ -= static_cast<long>(size_);
  next_ = 0;
  plain_ = std::memchr(buffer_, '\r', size_) == nullptr && std::memchr(buffer_, kCtrlZ, size_) == nullptr;
  if (size_ == 0) {
    ended_ = true;
    if (std::ferror(input_)) failed_ = true;
    return false;
  }
  return true;
}

bool LineReader::read(char* line) {
  std::size_t length = 0;
  while (length < kLinePiece) {
    if (next_ == size_ && !refill()) break;
    const unsigned char* from = buffer_ + next_;
    const std::size_t room = std::min(size_ - next_, kLinePiece - length);
    if (plain_) {
      // No carriage return and no Ctrl-Z in the buffer: the piece runs to the
      // line feed, or to the end of the room.
      const void* lf = std::memchr(from, '\n', room);
      const std::size_t run = lf == nullptr ? room : static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - from) + 1;
      std::memcpy(line + length, from, run);
      length += run;
      next_ += run;
      if (lf != nullptr) break;
      continue;
    }
    // Copy the run of ordinary bytes at once, with the positions held in
    // locals: stores into `line` could otherwise change the members.
    std::size_t run = 0;
    while (run < room && !kSpecial.at[from[run]]) ++run;
    std::memcpy(line + length, from, run);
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
    line[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == 0) return false;
  line[length] = '\0';
  return true;
}

}  // namespace paldrune
