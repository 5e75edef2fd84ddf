// Reading a source file as DOS text: in blocks of whole line pieces, or one
// piece at a time.
#ifndef PALDRUNE_SCAN_LINEREADER_H
#define PALDRUNE_SCAN_LINEREADER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scan/surveys.h"

namespace paldrune {

// The most bytes one read delivers unless the reader is given another
// length; a longer line arrives in pieces.
constexpr std::size_t kLinePiece = 198;

// The longest piece a reader may be given: half a read block, less a byte,
// so that a block always holds a whole piece.
constexpr std::size_t kMaxPiece = 32767;

// Bytes that may be read, never used, before a block's text and after its
// end: room for the 64-byte loads of a sweep that starts or ends there.
constexpr std::size_t kLineSlack = 64;

// The most bytes a block holds, and the words of a bit map over one, with
// room for the two words after its last.
constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::size_t kBlockWords = kBlockBytes / 64 + 2;
static_assert(2 * kMaxPiece < kBlockBytes, "a block holds a whole piece and the start of the next");

// Asked by a reader before each read of its input, and again after a read
// that a signal cut short: false stops the reading there.
class ReadWatch {
 public:
  virtual ~ReadWatch() = default;
  virtual bool goon() = 0;
};

// The bytes of an input that cannot be read twice (a pipe, a FIFO, a
// character device), kept as they were read for a second reading. They are
// held in chunks of at most kChunk bytes, so that keeping a large input
// never copies what was kept before, and a small one takes little room.
class KeptInput {
 public:
  static constexpr std::size_t kChunk = 1 << 20;
  void append(const char* bytes, std::size_t n);
  std::size_t size() const { return size_; }
  const std::vector<std::string>& chunks() const { return chunks_; }

 private:
  std::vector<std::string> chunks_;
  std::size_t size_ = 0;
};

class LineReader {
 public:
  // Reads `input` from its start up to the size it has now: bytes that are
  // added while it is read (as to an output file of this run that an include
  // names) are not read, so every read of a file comes to an end.
  explicit LineReader(std::FILE* input);
  // Reads the bytes of `text`, which must outlive the reader, as if they were
  // a file's.
  explicit LineReader(std::string_view text);
  // Reads `input` from its start as a new reader would, with the watch kept:
  // one reader can read one file after another.
  void restart(std::FILE* input);
  // Reads the bytes `kept`, which must outlive the reading, as a new reader
  // would read the input they were kept from.
  void restart(const KeptInput& kept);

  // Appends every byte read from the input file from now on to `into`, and
  // takes their number from `budget`. A read that would take more than is
  // left ends the reading as at the end of the input; overflowed() then
  // tells so. Ends with restart().
  void keep(KeptInput* into, std::size_t* budget) {
    keep_ = into;
    budget_ = budget;
  }
  bool overflowed() const { return overflowed_; }
  // Hands every block read from now on to `survey` too, as it is read (at
  // most two of them). Ends with restart().
  void survey(BlockSurvey* survey) {
    if (survey != nullptr) (surveys_[0] == nullptr ? surveys_[0] : surveys_[1]) = survey;
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The block interface. fill() reads on: the block then holds the text that
  // follows the pieces taken so far, as DOS text (carriage returns dropped, a
  // Ctrl-Z ends the input), and returns false when no byte is left or reading
  // failed. The block begins at a piece start. Its first whole() bytes are
  // whole pieces, each ending at a set bit of ends(); at the end of the file
  // whole() is size(). The next fill() begins after them.
  bool fill();
  char* text() { return text_; }
  std::size_t size() const { return size_; }
  std::size_t whole() const { return whole_; }
  // Bit i of word i / 64: text()[i] is the last byte of a piece, for i below
  // whole(). Words up to size() / 64 + 1 are valid; bits at or after size()
  // are clear.
  const std::uint64_t* ends() const { return ends_; }
  // The ends of the block's pieces that end without a line feed because the
  // line goes on in the next piece, in rising order.
  const std::vector<std::size_t>& cuts() const { return cuts_; }

  // The piece interface, over the same blocks. next() returns the next piece:
  // the bytes up to and including the next line feed, at most piece() of
  // them, with its length (NUL bytes included). The piece may be changed in
  // place, and its byte piece[length] may be overwritten; the next call puts
  // it back. Returns nullptr when no byte is left. Use one interface only.
  char* next(std::size_t& length);

  // The next piece copied into `line`, which holds piece() + 1 bytes, and
  // NUL-terminated: a NUL byte read from the file ends the piece's text but
  // not the read. Returns false, leaving `line` unchanged, when no byte is
  // left.
  bool read(char* line);

  // Passes over the first `pieces` pieces of the input, as next() would
  // return them; false when the input ends before. Then the block holds the
  // next piece (unless the pieces passed over ended a block), at taken(); the
  // piece interface goes on there, and the block interface can take the block
  // from there before its next fill().
  bool skip(long pieces);
  // Where the first piece of the block that has not been taken begins.
  std::size_t taken() const { return at_; }

  // True when the bytes read so far hold a carriage return and no line
  // feed: a file whose lines end in carriage returns alone, which is read
  // as one line.
  bool cronly() const { return carriagereturns_ && !linefeeds_; }
  // The bytes read from the input since the last restart.
  std::size_t bytesread() const { return read_; }

  // True when reading the file failed (it is no readable file).
  bool failed() const { return failed_; }

  // The most bytes of a piece, from the next restart on (and for a reader
  // that has read nothing yet, at once): kLinePiece unless set, at most
  // kMaxPiece. Kept across restarts.
  void setpiece(std::size_t piece) { piece_ = piece; }
  std::size_t piece() const { return piece_; }

  // Has `watch` (nullptr for none) asked before every read. When it answers
  // false, the reading ends as at the end of the input, except that a piece
  // whose line feed has not been read yet is dropped; stopped() then tells
  // so. A read cut short by a signal goes on unless the watch stops it.
  void setwatch(ReadWatch* watch) { watch_ = watch; }
  bool stopped() const { return stopped_; }

 private:
  // The steps of fill(): the block's last piece handed back and the part of
  // a piece left over moved to the front; the input read until the block
  // holds a whole piece or the file ends; the bit map of piece ends made;
  // the surveys shown the block's whole pieces.
  void carryover();
  void readblock();
  std::size_t normalize(std::size_t from, std::size_t to);
  void mapends();
  void maplinefeeds(std::size_t words);
  void cutlongpieces(std::size_t words);
  void surveyblock();

  // Reads up to `want` bytes of the input into `to`; returns how many.
  std::size_t readinput(char* to, std::size_t want);
  // The same from the input file, going on after a read that a signal cut
  // short unless the watch stops it.
  std::size_t readfile(char* to, std::size_t want);

  std::FILE* input_ = nullptr;
  // The input when it is no file: the bytes being read, and the kept chunks
  // that follow them.
  std::string_view memory_;
  const std::vector<std::string>* chunks_ = nullptr;
  std::size_t nextchunk_ = 0;
  KeptInput* keep_ = nullptr;
  std::size_t* budget_ = nullptr;
  bool overflowed_ = false;
  // For the surveys: where the block begins in the file, the line feeds
  // before it and in it, and whether it begins a line and the next one does.
  BlockSurvey* surveys_[2] = {};
  std::size_t offset_ = 0;
  long lines_ = 0;
  long blocklines_ = 0;
  bool nextstart_ = true;
  // The text, with kLineSlack bytes before it and after it.
  alignas(64) char buffer_[kLineSlack + kBlockBytes + kLineSlack] = {};
  char* const text_ = buffer_ + kLineSlack;
  std::size_t size_ = 0;
  std::size_t whole_ = 0;
  std::uint64_t ends_[kBlockWords] = {};
  std::vector<std::size_t> cuts_;
  bool carriagereturns_ = false;  // a carriage return was read
  bool linefeeds_ = false;        // and a line feed
  bool ended_ = false;  // nothing more is read from the file
  long left_ = -1;      // bytes still to read; -1 when the size is unknown
  std::size_t read_ = 0;  // bytes read
  bool failed_ = false;
  ReadWatch* watch_ = nullptr;
  bool stopped_ = false;
  std::size_t piece_ = kLinePiece;

  // Where next() stands: its next piece, and the byte it may have covered.
  std::size_t at_ = 0;
  char* covered_ = nullptr;
  char hidden_ = 0;
};

}  // namespace paldrune

#endif
