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

  void add(std::string_view text) {
    if (used_ + text.size() > sizeof room_) {
      flush();
      if (text.size() > sizeof room_) {
        out_.put(text);
        return;
      }
    }
    std::memcpy(room_ + used_, text.data(), text.size());
    used_ += text.size();
  }

  // Blanks that widen a value of `length` bytes to `width`.
  void pad(std::size_t width, std::size_t length) {
    static constexpr std::string_view blanks = "                                        ";
    while (width > length) {
      const std::size_t n = std::min(width - length, blanks.size());
      add(blanks.substr(0, n));
      length += n;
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

void Channel::put(char c) { put(std::string_view(&c, 1)); }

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

void say(Channel& out, const char* format, std::initializer_list<Arg> args) {
  // The line-end translation of put() goes byte by byte, so a message handed
  // over whole comes out as its pieces would.
  Gather message(out);
  const Arg* arg = args.begin();
  const char* p = format;
  while (*p != '\0') {
    const char* percent = std::strchr(p, '%');
    if (percent == nullptr) {
      message.add(std::string_view(p));
      return;
    }
    message.add(std::string_view(p, static_cast<std::size_t>(percent - p)));
    p = percent + 1;
    if (*p == '%') {
      message.add("%");
      ++p;
      continue;
    }
    bool left = false;
    if (*p == '-') {
      left = true;
      ++p;
    }
    std::size_t width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + static_cast<std::size_t>(*p++ - '0');
    if (*p == 'F') ++p;
    if (*p == '\0') return;
    ++p;  // 's' or 'd': they differ only in the argument they are given
    char digits[24];
    std::string_view value;
    if (arg != args.end()) {
      if (arg->is_number) {
        value = decimal(arg->number, digits);
      } else {
        value = arg->text;
      }
      ++arg;
    }
    if (!left) message.pad(width, value.size());
    message.add(value);
    if (left) message.pad(width, value.size());
  }
}

}  // namespace paldrune
