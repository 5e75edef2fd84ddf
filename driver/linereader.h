// Reading a source file as DOS text, one line piece at a time.
#ifndef PALDRUNE_DRIVER_LINEREADER_H
#define PALDRUNE_DRIVER_LINEREADER_H

#include <cstddef>
#include <cstdio>

namespace paldrune {

// The most bytes one read delivers; a longer line arrives in pieces.
constexpr std::size_t kLinePiece = 198;

class LineReader {
 public:
  // Reads `input` from its start up to the size it has now: bytes that are
  // added while it is read (as to an output file of this run that an include
  // names) are not read, so every read of a file comes to an end.
  explicit LineReader(std::FILE* input);

  // Reads the next line into `line`, which holds kLinePiece + 1 bytes: the
  // bytes up to and including the next line feed, at most kLinePiece of them,
  // followed by a NUL. Carriage returns are dropped wherever they stand and a
  // Ctrl-Z ends the input. A NUL byte read from the file ends the line's text
  // but not the read. Returns false, leaving `line` unchanged, when no byte is
  // left or reading failed.
  bool read(char* line);

  // True when reading the file failed (it is no readable file).
  bool failed() const { return failed_; }

 private:
  bool refill();

  std::FILE* input_;
  unsigned char buffer_[1 << 16];
  std::size_t next_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool plain_ = false;  // the buffer holds no carriage return and no Ctrl-Z
  long left_ = -1;  // bytes still to read; -1 when the size is unknown
  bool failed_ = false;
};

}  // namespace paldrune

#endif
