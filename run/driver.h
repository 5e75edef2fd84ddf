// The run driver: one whole check of a TADS game from its command line.
#ifndef PALDRUNE_RUN_DRIVER_H
#define PALDRUNE_RUN_DRIVER_H

#include <csignal>
#include <string>
#include <vector>

#include "report/channel.h"
#include "report/reporters.h"
#include "scan/scanner.h"

namespace paldrune {

// How a run reads its game and reports; the defaults are those of the
// paldrune command without options.
struct Settings {
  // What the run does: check the game, or list its verb index after the
  // definition pass alone, of every verb or of those that own `verbword`.
  enum class Mode { check, verbs, verb };
  Mode mode = Mode::check;
  std::string verbword;               // with Mode::verb: the verb name asked for
  Engine engine = kDefaultEngine;     // must be one that this build holds
  bool quiet = false;                 // no Verified lines
  Style format = Style::classic;
  std::vector<std::string> includes;  // folders searched for included files, in order
  std::string outdir;                 // where PALDRUNE.LST and PALDRUNE.ERR go; "" the working directory
  // The compiler reading instead of the classic one, with the names defined
  // at the start of each pass.
  bool compiler = false;
  std::vector<std::string> defines;
  std::vector<std::string> macros;  // the -D words of the form NAME=VALUE
  // Files taken for library files besides the TADS 2 library's (a name, or
  // a folder ending in '/'), and whether warnings placed in library files
  // are listed.
  std::vector<std::string> libraries;
  bool allfiles = false;
  // With gcc, json or sarif: a baseline file whose errors are known ones
  // (""), and a file to write the baseline of this run's errors to ("").
  std::string baseline;
  std::string writebaseline;
  // With gcc, json or sarif: the most warnings that are not known a run may
  // list and still end with status 0 (-1: any number).
  long maxwarnings = -1;
  // With gcc, json or sarif: the codes whose findings are dropped, and
  // those alone that are kept (none: all), by FindingKind.
  std::vector<FindingKind> ignore;
  std::vector<FindingKind> select;
  // Where the run's complaints about its circumstances go, apart from the
  // console (standard error, for the paldrune command); nullptr for the
  // console.
  Channel* diagnostics = nullptr;
  // The run stops once the value this points to is not 0 (the number of the
  // signal that asks it to); nullptr for a run that is never stopped.
  const volatile std::sig_atomic_t* stop = nullptr;
  // What becomes of the run's tables once it is over: freed, or left for the
  // process's end to free (the paldrune command, which ends with the run;
  // the tables of one run so left are freed by the next).
  enum class Teardown { free, leave };
  Teardown teardown = Teardown::free;
  // The threads the run may use: 0 for as many as the process may run at
  // once, at most 8, and none besides its own for a game under 1 MiB; a
  // count N for N, whatever the game's size. The output is the same.
  long jobs = 0;
};

// Checks the game named by the one file in `args` (the words of the command
// line that are no options), writing PALDRUNE.LST and PALDRUNE.ERR in the
// output folder and every message to `console`. Returns the exit status: 0 when no error
// was found, 2 when errors were found, 1 for a wrong command line, a file
// that cannot be opened or written, and every fatal error. A main file that
// is the list file or the error file of the run is refused before anything
// is written: status 1, with a complaint to `settings.diagnostics`. The
// report files are opened where the run begins but emptied, or made, only
// once the main file is open: a run that cannot open it leaves them as they
// were. A report file that cannot be opened is told on the console as ever,
// and its reason (the file, or its folder) on `settings.diagnostics`.
//
// A run whose `settings.stop` turns nonzero stops at its next read of an
// input file, or as soon as an open (that the signal may have cut short)
// returns; a write of its channels that the signal cut short is not tried
// again. It writes out what the report files hold, each a start of what a
// whole run writes, and returns 128 plus the flag's value.
//
// An input file that cannot be read twice (a pipe, a FIFO, a device) is read
// once: the definition pass keeps its bytes for the verification pass. An
// open that fails for want of a descriptor closes the files that wait for
// their includes and is tried again.
// Before each input file is opened, and before each read when it is a
// terminal, the console is flushed.
//
// A run that lists the verb index (settings.mode) reads the definition pass
// alone and then writes the index in its format instead of checking calls:
// it writes no list or error file (and leaves those there as they are),
// shows no progress and no statistics, and ends as a check does: 2 when the
// definitions hold errors, else 0 (also when no verb owns the word asked
// for), 1 for a fatal stop. Nothing outside the run is changed, so
// runs can be repeated in one process.
int checkgame(const std::vector<std::string>& args, Channel& console, const Settings& settings = {});

}  // namespace paldrune

#endif
