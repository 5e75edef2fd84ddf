// What a run reports and counts: the three output channels, the counters of
// the statistics and the place being read, with the error records, the fatal
// exit and the closing of the output files.
#ifndef PALDRUNE_REPORT_ERRORS_H
#define PALDRUNE_REPORT_ERRORS_H

#include <string>
#include <string_view>
#include <vector>

#include "report/channel.h"
#include "report/finding.h"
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
};

struct Report {
  Channel* console = nullptr;  // standard output, or a capture
  Channel fsum;                // PALDRUNE.LST
  Channel ferr;                // PALDRUNE.ERR
  Place at;
  // Where findings go as data (the reporter of --format=gcc, json or
  // sarif); nullptr for the classic console alone.
  FindingSink* findings = nullptr;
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

// What a finding of an error record tells besides the record: the action
// it concerns, for an argument count error what the action takes and what
// the call passes, and the notes that go with it.
struct Detail {
  std::string_view action;
  long expected = -1;
  long found = -1;
  std::vector<RelatedNote> related = {};
};

// Writes one error record of kind `errkind` naming verb `verb` and showing
// `text` to the error file, located at the current line of the current file,
// counts it in TOTerr and hands it on as a finding. An unknown kind gives a
// record without its first part. A kind that names an action as well (31,
// an action name in the wrong case) shows `action` in its first part; the
// other kinds only hand it on, with the rest of `detail`.
void errprint(Report& out, const VerbTable& table, FindingKind errkind, long verb, const char* text, Detail detail = {});

// The place of line `line` of file entry `file`, as findings name it; no
// place when the entry has not been opened.
SourcePlace placeat(const Report& out, long file, long line);
// The place of the line being read.
inline SourcePlace hereplace(const Report& out) { return placeat(out, out.at.curfile, out.at.line); }

// Hands `finding` to the run's finding sink, when it has one.
void reportfinding(Report& out, const Finding& finding);
// A finding of `kind` and `severity` that says `message` at `place`.
void reportfinding(Report& out, FindingKind kind, Severity severity, std::string message, SourcePlace place = {});

// Closes the list file and the error file, when they are open; the console
// stays open. The run closes them at its end, whatever way it ended, and
// before it tells whether they could be written. A run's input file is
// closed by its owner as the run unwinds.
void closeall(Report& out);

// Ends the run after a fatal condition: prints the ERROR-EXIT line with `code`
// and `msg` and unwinds to the entry point with status 1, where the files are
// closed.
[[noreturn]] void errexit(Report& out, long code, const char* msg);

// Ends the run at a fatal condition of the line being read: prints `message`
// on the console on a line of its own after an empty one, hands it on as a
// fatal finding, then ends as errexit does with `code` and `msg`.
[[noreturn]] void fatalat(Report& out, std::string_view message, long code, const char* msg);

// Prints the out-of-memory message and ends the run with `code`.
[[noreturn]] void outofmemory(Report& out, long code);

}  // namespace paldrune

#endif
