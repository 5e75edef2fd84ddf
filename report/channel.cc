#include "report/channel.h"

#include <algorithm>
#include <cstring>

namespace paldrune {

namespace {

// Output is handed to the stream once this much has gathered.
constexpr std::size_t kFlushSize = 1 << 16;

// A message as it is built: its pieces gather here and reach the channel in
// one put, or in a few for a message longer than the room.
class Gather {
 public:
  explicit Gather(Channel& out) : out_(out) {}
  Gather(const Gather&) = delete;
  Gather& operator=(const Gather&) = delete;
  ~Gather() { flush(); }

  void add(const char* text, std::size_t n) {
    if (used_ + n > sizeof room_) {
      flush();
      if (n > sizeof room_) {
        out_.put(std::string_view(text, n));
        return;
      }
    }
    std::memcpy(room_ + used_, text, n);
    used_ += n;
  }
  void add(std::string_view text) { add(text.data(), text.size()); }

  // Blanks that widen a value of `length` bytes to `width`.
  void pad(std::size_t width, std::size_t length) {
    if (width <= length) return;
    std::size_t n = width - length;
    if (used_ + n > sizeof room_) flush();
    while (n > 0) {
      const std::size_t room = std::min(n, sizeof room_ - used_);
      std::memset(room_ + used_, ' ', room);
      used_ += room;
      n -= room;
      if (n > 0) flush();
    }
  }

  void flush() {
    if (used_ != 0) out_.put(std::string_view(room_, used_));
    used_ = 0;
  }

 private:
  Channel& out_;
  char room_[512];
  std::size_t used_ = 0;
};

}  // namespace

Channel::~Channel() { close(); }

void Channel::attach(std::FILE* stream, LineEnd end) {
  stream_ = stream;
  owned_ = false;
  end_ = end;
}

void Channel::capture(std::string* sink) {
  sink_ = sink;
  end_ = LineEnd::lf;
}

bool Channel::open(const char* path, LineEnd end) {
  // Binary mode: the line-end translation is done here, the same on every host.
  stream_ = std::fopen(path, "wb");
  if (stream_ == nullptr) return false;
  owned_ = true;
  end_ = end;
  return true;
}

void Channel::flush() {
  if (sink_ != nullptr) {
    sink_->append(buffer_);
  } else if (stream_ != nullptr && !buffer_.empty()) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) failed_ = true;
    if (std::fflush(stream_) != 0) failed_ = true;
  }
  buffer_.clear();
}

void Channel::close() {
  flush();
  if (stream_ != nullptr && owned_) {
    if (std::ferror(stream_)) failed_ = true;
    if (std::fclose(stream_) != 0) failed_ = true;
  }
  stream_ = nullptr;
  sink_ = nullptr;
  owned_ = false;
}

void Channel::put(std::string_view text) {
  if (!is_open()) return;
  if (end_ == LineEnd::lf) {
    buffer_.append(text);
  } else {
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
      buffer_.append(text.substr(start, lf - start));
      buffer_.append("\r\n");
      start = lf + 1;
    }
    buffer_.append(text.substr(start));
  }
  if (buffer_.size() >= kFlushSize) flush();
}

std::string_view decimal(long long n, char (&digits)[24]) {
  unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (n < 0) *--p = '-';
  return std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

void say(Channel& out, const Format& format, std::initializer_list<Arg> args) {
  // The line-end translation of put() goes byte by byte, so a message handed
  // over whole comes out as its pieces would.
  Gather message(out);
  const Arg* arg = args.begin();
  for (const Format::Piece& piece : format) {
    if (!piece.conversion) {
      message.add(format.literal(piece));
      continue;
    }
    char digits[24];
    std::string_view value;
    if (arg != args.end()) {
      value = arg->is_number ? decimal(arg->number, digits) : arg->text;
      ++arg;
    }
    if (!piece.left) message.pad(piece.width, value.size());
    message.add(value);
    if (piece.left) message.pad(piece.width, value.size());
  }
}

}  // namespace paldrune
