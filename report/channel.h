// Output channels: the console, the list file and the error file.
//
// A channel buffers what is written to it and hands it to its stream in large
// blocks, so a run makes no system call per line. The list file and the error
// file are DOS text files on every host: each line feed is written as CR LF.
// A failed write or close is remembered, never silently lost.
#ifndef PALDRUNE_REPORT_CHANNEL_H
#define PALDRUNE_REPORT_CHANNEL_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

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
  // Flushes and closes an opened file; later writes are dropped. Closing a
  // channel that is not open does nothing.
  void close();
  // Hands all buffered output to the stream.
  void flush();

  // Appends bytes as they are, but for the line-end translation.
  void put(std::string_view text);
  void put(char c);

  // True once any write, flush or close of this channel has failed.
  bool failed() const { return failed_; }
  bool is_open() const { return stream_ != nullptr || sink_ != nullptr; }

 private:
  std::FILE* stream_ = nullptr;
  std::string* sink_ = nullptr;
  bool owned_ = false;
  bool failed_ = false;
  LineEnd end_ = LineEnd::lf;
  std::string buffer_;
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

// Writes the message `format` to `out`, taking the arguments in order.
// Understood conversions: %s and %d with an optional '-' (left-justify), an
// optional width (pads with blanks, never cuts) and an optional 'F' before the
// letter, which changes nothing. "%%" writes a percent sign. Text from the
// source must always be an argument, never part of `format`.
void say(Channel& out, const char* format, std::initializer_list<Arg> args = {});

}  // namespace paldrune

#endif
