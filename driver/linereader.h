// Reading a source file as DOS text, one line piece at a time.
#ifndef PALDRUNE_DRIVER_LINEREADER_H
#define PALDRUNE_DRIVER_LINEREADER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace paldrune {

// The most bytes one read delivers; a longer line arrives in pieces.
constexpr std::size_t kLinePiece = 198;

// Bytes that may be read, never used, after the terminator of a piece that
// next() delivers: room for one 16-byte load that starts at or before it.
constexpr std::size_t kLineSlack = 16;

class LineReader {
 public:
  // Reads `input` from its start up to the size it has now: bytes that are
  // added while it is read (as to an output file of this run that an include
  // names) are not read, so every read of a file comes to an end.
  explicit LineReader(std::FILE* input);

  // The next line piece: the bytes up to and including the next line feed,
  // at most kLinePiece of them, with its length in `length` (NUL bytes from
  // the file included). Carriage returns are dropped wherever they stand and
  // a Ctrl-Z ends the input. The piece may be changed in place, and the byte
  // after it, piece[length], may be overwritten with its terminator; the next
  // call puts that byte back. kLineSlack more bytes after it may be read. The
  // piece holds until the next call. Returns nullptr when no byte is left or
  // reading failed.
  char* next(std::size_t& length);

  // The same piece copied into `line`, which holds kLinePiece + 1 bytes, and
  // NUL-terminated: a NUL byte read from the file ends the piece's text but
  // not the read. Returns false, leaving `line` unchanged, when no byte is
  // left.
  bool read(char* line);

  // True when reading the file failed (it is no readable file).
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kBlock = 1 << 14;

  bool refill();
  void mapblock();
  std::size_t toline(std::size_t from, std::size_t room) const;
  char* copied(std::size_t& length);

  std::FILE* input_;
  // Most pieces are delivered where they stand in the block; the byte after
  // one, which its reader may overwrite, is put back at the next call.
  unsigned char buffer_[kBlock + 1 + kLineSlack] = {};
  std::size_t next_ = 0;
  std::size_t size_ = 0;
  // Bit i of word i / 64: buffer_[i] is a line feed, for i below size_.
  std::uint64_t lf_[kBlock / 64 + 1] = {};
  unsigned char* covered_ = nullptr;  // the byte after the last piece
  unsigned char hidden_ = 0;          // its value
  // Pieces of a block that holds carriage returns or Ctrl-Z are copied here.
  char copy_[kLinePiece + 1 + kLineSlack] = {};
  bool ended_ = false;
  bool plain_ = false;  // the block holds no carriage return and no Ctrl-Z
  long left_ = -1;  // bytes still to read; -1 when the size is unknown
  bool failed_ = false;
};

}  // namespace paldrune

#endif
