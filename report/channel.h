// Output channels: the console, the list file and the error file.
//
// A channel gathers what is written to it in a buffer of its own and hands it
// to its stream in large blocks, so a run makes no system call per line. The
// list file and the error file are DOS text files on every host: each line
// feed is written as CR LF, a whole buffer at a time. A buffer is written
// whole: a write that a signal cuts short, before it has written anything or
// after a part, goes on with the rest, unless the run has been asked to stop;
// then the channel writes nothing more. A failed
// write or close is remembered, never silently lost, and the channel drops
// what is written to it after that.
#ifndef PALDRUNE_REPORT_CHANNEL_H
#define PALDRUNE_REPORT_CHANNEL_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace paldrune {

class Channel {
 public:
  enum class LineEnd { lf, crlf };

  Channel() = default;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  // Writes to an already open stream that this channel never closes
  // (standard output).
  void attach(std::FILE* stream, LineEnd end);
  // Appends everything written to `sink` instead of a stream; for running a
  // whole check in-process.
  void capture(std::string* sink);
  // Creates or empties the file `path` for writing; false when it cannot.
  bool open(const char* path, LineEnd end);
  // Opens the file `path` for writing where open() would, but leaves what it
  // holds, and makes no file where there is none: begin() empties or makes
  // it, and writes go to it only after that. False when open() would fail:
  // `error` is the errno and `about` the path it concerns (the file, or the
  // folder that cannot take it).
  bool reserve(const char* path, LineEnd end, int& error, std::string& about);
  // Empties the file that reserve() opened, or makes it; false, with error()
  // the errno, when it cannot. The channel is then open as after open().
  bool begin();
  // Flushes and closes an opened file; later writes are dropped. Closing a
  // channel that is not open does nothing; a reserved file is left as it
  // is.
  void close();
  // Hands all buffered output to the stream.
  void flush();

  // When a channel asks whether the run stops: after each write that was cut
  // short (by a signal, or that wrote only a part), or before each write of
  // a buffer as well, so that a stop that came between two writes does not
  // let the next one wait.
  enum class Ask { cut, before };
  // Asks `stopping` (when given) as `ask` says: when it answers true, the
  // channel writes nothing more and cut() is true; else the write goes on.
  void stopwhen(std::function<bool()> stopping, Ask ask = Ask::cut) {
    stopping_ = std::move(stopping);
    ask_ = ask;
  }
  bool cut() const { return cut_; }

  // Appends bytes as they are; each line feed reaches a DOS text file as CR
  // LF. Writes to a channel that is not open are dropped.
  void put(std::string_view text) { put(text.data(), text.size()); }
  void put(const char* text, std::size_t n) {
    if (n > room_ - used_) {
      spill(text, n);
    } else if (n != 0) {
      std::memcpy(buffer_.get() + used_, text, n);
      used_ += n;
    }
  }
  // Appends `n` blanks.
  void blanks(std::size_t n) {
    if (n > room_ - used_) {
      for (; n > 0; --n) put(" ", 1);
    } else if (n != 0) {
      std::memset(buffer_.get() + used_, ' ', n);
      used_ += n;
    }
  }

  // Room for `n` more bytes, written straight into the buffer, flushing it
  // first when they do not fit; nullptr when the channel is not open or `n`
  // is more than the buffer holds. Bytes written there count once wrote()
  // says how many.
  char* room(std::size_t n) {
    if (n > room_ - used_) {
      if (!is_open() || n > kBufferSize) return nullptr;
      flush();
    }
    return buffer_.get() + used_;
  }
  void wrote(std::size_t n) { used_ += n; }

  // True once any write, flush or close of this channel has failed; error()
  // is then the errno of the first failure.
  bool failed() const { return failed_; }
  int error() const { return error_; }
  // True when the channel writes to a stream that is a terminal.
  bool terminal() const { return terminal_; }
  bool is_open() const { return stream_ != nullptr || sink_ != nullptr; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  // Makes the buffer ready for writing.
  void start();
  // Appends what does not fit in the room left: in pieces, flushing between.
  void spill(const char* text, std::size_t n);
  // Writes `text` whole to the stream's descriptor, or fails.
  void writeout(std::string_view text);
  void fail(int error);

  std::FILE* stream_ = nullptr;
  std::string* sink_ = nullptr;
  bool owned_ = false;
  bool reserved_ = false;    // reserve() has been, begin() not yet
  platform::KeptFile kept_;  // what reserve() holds
  bool failed_ = false;
  int error_ = 0;
  bool cut_ = false;
  std::function<bool()> stopping_;
  Ask ask_ = Ask::cut;
  bool terminal_ = false;
  LineEnd end_ = LineEnd::lf;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t room_ = 0;  // the buffer's size while the channel is open, else 0
  std::string translated_;  // a DOS text file's buffer with its CR LFs
};

// One argument of a message: a text or an integer.
struct Arg {
  Arg(std::string_view s) : text(s) {}
  Arg(const char* s) : text(s) {}
  Arg(const std::string& s) : text(s) {}
  Arg(long long n) : number(n), is_number(true) {}
  Arg(long n) : number(n), is_number(true) {}
  Arg(int n) : number(n), is_number(true) {}

  std::string_view text;
  long long number = 0;
  bool is_number = false;
};

// `n` in decimal, as "%d" writes it, built at the end of `digits`.
std::string_view decimal(long long n, char (&digits)[24]);

// A message format, taken apart into its literal texts and conversions when
// the program is compiled. Only a literal text can be a format, so text from
// the source can never be taken for one. Understood conversions: %s and %d
// with an optional '-' (left-justify), an optional width (pads with blanks,
// never cuts) and an optional 'F' before the letter, which changes nothing;
// "%%" writes a percent sign. A lone '%' at the end ends the format.
class Format {
 public:
  struct Piece {
    std::uint16_t at = 0;      // a literal: where its bytes begin in the text
    std::uint16_t length = 0;  // and how many
    std::uint16_t width = 0;   // a conversion: its width
    bool conversion = false;
    bool left = false;
  };

  consteval Format(const char* text) : text_(text) {
    const char* p = text;
    for (;;) {
      const char* literal = p;
      while (*p != '\0' && *p != '%') ++p;
      if (p != literal) add(Piece{offset(literal), static_cast<std::uint16_t>(p - literal), 0, false, false});
      if (*p == '\0') return;
      ++p;
      if (*p == '%') {
        add(Piece{offset(p), 1, 0, false, false});
        ++p;
        continue;
      }
      Piece conversion{0, 0, 0, true, false};
      if (*p == '-') {
        conversion.left = true;
        ++p;
      }
      while (*p >= '0' && *p <= '9') conversion.width = static_cast<std::uint16_t>(conversion.width * 10 + (*p++ - '0'));
      if (*p == 'F') ++p;
      if (*p == '\0') return;
      ++p;  // 's' or 'd': they differ only in the argument they are given
      add(conversion);
    }
  }

  const Piece* begin() const { return pieces_; }
  const Piece* end() const { return pieces_ + count_; }
  std::string_view literal(const Piece& piece) const { return std::string_view(text_ + piece.at, piece.length); }

 private:
  static constexpr std::size_t kMaxPieces = 16;
  consteval std::uint16_t offset(const char* p) const { return static_cast<std::uint16_t>(p - text_); }
  consteval void add(const Piece& piece) {
    if (count_ == kMaxPieces) throw "a format of more pieces than a Format holds";
    pieces_[count_++] = piece;
  }

  const char* text_;
  Piece pieces_[kMaxPieces] = {};
  std::size_t count_ = 0;
};

// Writes the message `format` to `out`, taking the arguments in order; a
// conversion without an argument writes an empty text.
void say(Channel& out, const Format& format, std::initializer_list<Arg> args = {});

}  // namespace paldrune

#endif
