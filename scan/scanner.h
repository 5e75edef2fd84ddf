// The source line scanner: reads one source file line by line, follows its
// strings and comments by the rules of the reading, and hands the few things
// that a pass acts on to that pass, as events.
//
// There are two engines that give the same events. The portable engine reads
// one line piece at a time with a plain character loop; the block engine
// maps whole read blocks at a time (it needs SSE2) and goes from one byte
// that matters to the next, so lines with nothing on them are never visited.
#ifndef PALDRUNE_SCAN_SCANNER_H
#define PALDRUNE_SCAN_SCANNER_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "scan/lexstate.h"
#include "scan/linereader.h"
#include "scan/rules.h"

namespace paldrune {

enum class Engine { portable, blockmaps };

// The engine of a run unless it asks for another.
#if defined(PALDRUNE_SCAN_PORTABLE) || !defined(__SSE2__)
constexpr Engine kDefaultEngine = Engine::portable;
#else
constexpr Engine kDefaultEngine = Engine::blockmaps;
#endif

// True when this build holds `engine`.
constexpr bool hasengine(Engine engine) {
#ifdef __SSE2__
  (void)engine;
  return true;
#else
  return engine == Engine::portable;
#endif
}

// What the pass asks the scanner to look for besides directive lines.
enum class Looking {
  definitions,  // verb header colons and definition keywords
  calls,        // call prefixes
};

// What a run of bytes handed by ScanEvents::text is to the scan.
enum class TextKind : std::uint8_t {
  code,       // read as source text
  passed,     // whole lines passed over (Scan::passover)
  directive,  // a directive line, whose directive event follows
};

// The events of a scan. Each hands the line piece being scanned, from its
// first byte, NUL-terminated (its text ends at its first NUL byte), the
// position of the event in it, and the number of the piece in its file,
// counted from 1. The piece is the scan's to read: an event reads it and
// writes nothing into it.
class ScanEvents {
 public:
  virtual ~ScanEvents() = default;

  // A line whose first byte is the directive mark, outside strings and
  // comments. Nothing more of it is examined.
  virtual void directive(const char* line, long linenum) = 0;

  // Definitions: the header colon at `j`, after the line's first byte,
  // outside strings and comments. Nothing more of the line is examined.
  virtual void header(const char* line, long j, long linenum) = 0;

  // Definitions: the keyword `k` at `j`, the line's first byte that is not a
  // blank, a string, a block comment or an escape pair. Returns false when
  // nothing more of the line is to be examined.
  virtual bool keyword(const KeywordRule& k, const char* line, long j, long linenum) = 0;

  // Calls: the prefix `p` at `j`, outside strings and comments, while the
  // line's look-ahead flag is set: at the line's first prefix, and after a
  // call whose result set it again. `last` is where the last prefix text of
  // the line begins, counting those in strings and comments, or -1. Returns
  // the flag for the rest of the line.
  virtual bool call(const char* line, long j, const PrefixRule& p, long last, long linenum) = 0;

  // The file's bytes as the reader delivers them, every byte once and in
  // order, in runs of `n` bytes of one kind: a run of source text ends at
  // the end of a piece, so a line may come in more than one run, and runs
  // end before each directive line, which is a run of its own. A run may
  // hold NUL bytes. Handed before the events of its lines.
  virtual void text(const char* bytes, std::size_t n, TextKind kind) {
    (void)bytes;
    (void)n;
    (void)kind;
  }
};

// Where a suspended scan stands, for a new scan that goes on from there over
// a new reader of the same file, which has skipped the pieces read so far.
struct ScanPoint {
  long pieces = 0;  // pieces read
  long cuts = 0;    // of them, those that end without a line feed
  LexState lex = LexState::code;
  bool passover = false;  // whole lines are passed over (Scan::passover)
};

// The scan of one file. It keeps all its state in itself, so a scan can be
// suspended while another file is scanned and then resumed; or it can be
// given up, and a new one made from its point.
class Scan {
 public:
  virtual ~Scan() = default;

  // Scans on from where the scan stands. Returns true when the file is done,
  // false when an event asked the scan to suspend.
  virtual bool run() = 0;

  // Asked from within an event: run() returns once the line of the event has
  // been examined; the next run() goes on with the line after it.
  void suspend() { suspend_ = true; }

  // Asked from within an event: from the next line on, whole lines are
  // passed over, and no string or comment is followed in them; only a line
  // whose first byte is the directive mark is handed on, as a directive
  // event. Off again when asked so, from the next line on.
  void passover(bool on) { passover_ = on; }

  // Asked from within an event: the number of the event's line as an editor
  // counts lines (the line feeds before it, plus one), where a line longer
  // than a piece is one line.
  virtual long editorline() const = 0;

  // Where a scan that run() left suspended stands.
  virtual ScanPoint point() const = 0;

 protected:
  Scan(const Rules& rules, Looking looking, LineReader& reader, ScanEvents& to, const ScanPoint* from)
      : rules_(rules), looking_(looking), reader_(reader), to_(to) {
    if (from != nullptr) {
      linenum_ = from->pieces;
      lex_ = from->lex;
      passover_ = from->passover;
    }
  }

  const Rules& rules_;
  const Looking looking_;
  LineReader& reader_;
  ScanEvents& to_;
  bool suspend_ = false;
  bool passover_ = false;
  long linenum_ = 0;
  // Carried from line to line within the file; a line passed over leaves it
  // as it was.
  LexState lex_ = LexState::code;
};

// Where the last call prefix text of the NUL-terminated `line` begins,
// wherever it stands (in strings and comments too); -1 when there is none.
long lastprefix(const Rules& rules, const char* line);

// A scan of the portable engine, which every build holds; openscanfor()
// (scan/blockscan.h) chooses the engine.
std::unique_ptr<Scan> openportablescan(const Rules& rules, Looking looking, LineReader& reader, ScanEvents& to,
                                       const ScanPoint* from = nullptr);

}  // namespace paldrune

#endif
