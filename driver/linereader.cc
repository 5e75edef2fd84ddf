#include "driver/linereader.h"

namespace paldrune {

namespace {

constexpr unsigned char kCtrlZ = 0x1A;

}  // namespace

bool LineReader::refill() {
  if (ended_) return false;
  size_ = std::fread(buffer_, 1, sizeof buffer_, input_);
  next_ = 0;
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
