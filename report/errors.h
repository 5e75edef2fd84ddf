// What a run reports and counts: the three output channels, the counters of
// the statistics and the place being read, with the error records, the fatal
// exit and the closing of the output files.
#ifndef PALDRUNE_REPORT_ERRORS_H
#define PALDRUNE_REPORT_ERRORS_H

#include <string>
#include <string_view>
#include <vector>

#include "report/channel.h"
#include "verbs/table.h"

namespace paldrune {

// Where the scan stands, as every message names it.
struct Place {
  std::vector<std::string> files;  // the file table's names, upper-cased
  std::vector<std::string> paths;  // each entry's path as it was opened; "" before
  long curfile = 0;                // entry being read
  long linenum = 0;                // the line being examined in it, counted in line pieces
  long line = 0;                   // the same line as an editor counts it
  const std::string& file() const { return files[static_cast<std::size_t>(curfile)]; }
  const std::string& path() const { return paths[static_cast<std::size_t>(curfile)]; }
};

struct Report {
  Channel* console = nullptr;  // standard output, or a capture
  Channel fsum;                // PALDRUNE.LST
  Channel ferr;                // PALDRUNE.ERR
  Place at;
  // Where findings go as one line each (--format=gcc); nullptr for the
  // classic console alone.
  Channel* lines = nullptr;
  bool quiet = false;  // no Verified lines

  long TOTerr = 0;       // errors recorded
  long TOTcalls = 0;     // verb calls found
  long actoraction = 0;  // well-formed "action" definitions
};

struct Rules;  // of the reading: driver/rules.h

// The parts of a run that the definition and call routines work on.
struct Checking {
  Report& out;
  VerbTable& table;
  const Rules& rules;
};

// Thrown to end a run early; caught at the entry point, which returns
// `status` as the exit status.
struct FatalExit {
  int status;
};

// The identifier of verb `verb`, or "(none)" for -1, the owner of definitions
// read before the first verb header.
std::string_view verbname(const VerbTable& table, long verb);
// The file of the header of verb `verb`, or "(none)" for -1.
std::string_view verbfile(const Report& out, const VerbTable& table, long verb);

// Writes one error record of kind `errkind` naming verb `verb` and showing
// `text` to the error file, located at the current line of the current file,
// and counts it in TOTerr. An unknown kind gives a record without its first
// part. A kind that names an action as well (31, an action name in the wrong
// case) shows `action` in its first part; the other kinds ignore it.
void errprint(Report& out, const VerbTable& table, long errkind, long verb, const char* text,
              std::string_view action = {});

// Writes the finding line "PATH:LINE: KIND: TEXT" for the current line of the
// current file, when findings go out as lines; TEXT loses a closing line
// feed.
void findingline(Report& out, std::string_view kind, std::string_view text);
// The same for the line `line` of file entry `file`.
void findingline(Report& out, long file, long line, std::string_view kind, std::string_view text);
// Writes "paldrune: KIND: TEXT" when findings go out as lines: a finding of
// no line.
void runline(Report& out, std::string_view kind, std::string_view text);

// Closes the list file and the error file; the console stays open. A run's
// input file is closed by its owner as the run unwinds.
void closeall(Report& out);

// Ends the run after a fatal condition: prints the ERROR-EXIT line with `code`
// and `msg`, closes all files and unwinds to the entry point with status 1.
[[noreturn]] void errexit(Report& out, long code, const char* msg);

// Ends the run at a fatal condition of the line being read: prints `message`
// on the console on a line of its own after an empty one, writes its finding
// line, then ends as errexit does with `code` and `msg`.
[[noreturn]] void fatalat(Report& out, std::string_view message, long code, const char* msg);

// Prints the out-of-memory message and ends the run with `code`.
[[noreturn]] void outofmemory(Report& out, long code);

}  // namespace paldrune

#endif
