#include "report/channel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system.h"

namespace paldrune {

Channel::~Channel() { close(); }

void Channel::start() {
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  used_ = 0;
  room_ = kBufferSize;
}

void Channel::attach(std::FILE* stream, LineEnd end) {
  stream_ = stream;
  owned_ = false;
  end_ = end;
  terminal_ = platform::terminal(stream);
  start();
}

void Channel::capture(std::string* sink) {
  sink_ = sink;
  end_ = LineEnd::lf;
  start();
}

bool Channel::open(const char* path, LineEnd end) {
  // Binary mode: the line-end translation is done here, the same on every host.
  stream_ = platform::openwrite(path);
  if (stream_ == nullptr) return false;
  owned_ = true;
  terminal_ = false;
  end_ = end;
  start();
  return true;
}

bool Channel::reserve(const char* path, LineEnd end, int& error, std::string& about) {
  close();
  error = platform::openkept(path, kept_, about);
  if (error != 0) return false;
  reserved_ = true;
  terminal_ = false;
  end_ = end;
  return true;
}

bool Channel::begin() {
  if (!reserved_) return is_open();
  reserved_ = false;
  stream_ = platform::makekept(kept_);
  if (stream_ == nullptr) {
    fail(errno);
    return false;
  }
  owned_ = true;
  start();
  return true;
}

void Channel::flush() {
  if (used_ == 0) return;
  std::string_view text(buffer_.get(), used_);
  // Emptied before the early returns below, so that output which cannot be written still makes
  // room. The view stays valid, as nothing writes to the buffer until this function is done.
  used_ = 0;
  if (sink_ != nullptr) {
    sink_->append(text);
    return;
  }
  if (stream_ == nullptr || failed_ || cut_) return;
  if (end_ == LineEnd::crlf) {
    // Each line feed becomes CR LF, the runs between them copied whole.
    translated_.resize(2 * text.size());
    char* out = translated_.data();
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in < end) {
      const char* lf = static_cast<const char*>(std::memchr(in, '\n', static_cast<std::size_t>(end - in)));
      const char* stop = lf != nullptr ? lf : end;
      std::memcpy(out, in, static_cast<std::size_t>(stop - in));
      out += stop - in;
      // The last run had no line feed, so there is no CR LF to add and no position after one to go
      // on from.
      if (lf == nullptr) break;
      *out++ = '\r';
      *out++ = '\n';
      in = lf + 1;
    }
    text = std::string_view(translated_.data(), static_cast<std::size_t>(out - translated_.data()));
  }
  writeout(text);
}

void Channel::fail(int error) {
  if (failed_) return;
  failed_ = true;
  error_ = error != 0 ? error : EIO;
}

void Channel::writeout(std::string_view text) {
  // Whatever the stream itself holds goes first; the channel's own writes
  // bypass its buffer.
  if (std::fflush(stream_) != 0) {
    fail(errno);
    return;
  }
  // The first write of the buffer asks only when told so; the rest of a
  // buffer that a write left, whether a signal cut it short before it wrote
  // anything or after a part, always does: a pipe that nobody reads would
  // keep the write waiting for ever, the signal already taken.
  bool ask = ask_ == Ask::before;
  while (!text.empty()) {
    if (ask && stopping_ && stopping_()) {
      cut_ = true;
      return;
    }
    const long n = platform::writesome(stream_, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
    } else if (n >= 0 || errno != EINTR) {
      fail(n < 0 ? errno : EIO);
      return;
    }
    ask = true;
  }
}

void Channel::close() {
  if (reserved_) {
    platform::dropkept(kept_);
    reserved_ = false;
  }
  flush();
  if (stream_ != nullptr && owned_) {
    if (std::ferror(stream_)) fail(EIO);
    if (std::fclose(stream_) != 0) fail(errno);
  }
  stream_ = nullptr;
  sink_ = nullptr;
  owned_ = false;
  room_ = 0;
}

void Channel::spill(const char* text, std::size_t n) {
  if (!is_open()) return;
  while (n > 0) {
    // With 4 bytes of room and 10 to write, the first round copies 4, the second flushes and
    // copies 6.
    if (used_ == room_) flush();
    const std::size_t part = std::min(n, room_ - used_);
    std::memcpy(buffer_.get() + used_, text, part);
    used_ += part;
    text += part;
    n -= part;
  }
}

std::string_view decimal(long long n, char (&digits)[24]) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // Negated as unsigned, since the lowest long long has no positive counterpart.
  unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  char* p = digits + sizeof digits;
  // Two digits at a time.
  while (u >= 100) {
    // 12345 gives 45, then 23, and leaves 1 for the single digit below; the text grows from the
    // back.
    const std::size_t pair = static_cast<std::size_t>(u % 100) * 2;
    u /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (u >= 10) {
    *--p = kPairs[u * 2 + 1];
    *--p = kPairs[u * 2];
  } else {
    *--p = static_cast<char>('0' + u);
  }
  if (n < 0) *--p = '-';
  return std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

void say(Channel& out, const Format& format, std::initializer_list<Arg> args) {
  const Arg* arg = args.begin();
  for (const Format::Piece& piece : format) {
    if (!piece.conversion) {
      out.put(format.literal(piece));
      continue;
    }
    char digits[24];
    std::string_view value;
    if (arg != args.end()) {
      value = arg->is_number ? decimal(arg->number, digits) : arg->text;
      ++arg;
    }
    // Width 5 and the value 42 give 3 blanks. The comparison keeps the unsigned difference from
    // wrapping when the value is longer than the width.
    const std::size_t pad = piece.width > value.size() ? piece.width - value.size() : 0;
    if (!piece.left) out.blanks(pad);
    out.put(value);
    if (piece.left) out.blanks(pad);
  }
}

}  // namespace paldrune
