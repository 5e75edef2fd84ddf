#include "driver/driver.h"

#include <memory>
#include <new>

#include "driver/context.h"
#include "driver/linereader.h"
#include "driver/openfile.h"
#include "driver/scanner.h"
#include "report/chars.h"
#include "report/errors.h"
#include "verify/uniquenames.h"

namespace paldrune {

namespace {

constexpr const char* kListFile = "PALDRUNE.LST";
constexpr const char* kErrorFile = "PALDRUNE.ERR";

// The driver's own stop for an input file that cannot be opened or read.
[[noreturn]] void cannotopen(Run& run, const std::string& name) {
  say(*run.console, "Couldn't open file for input: %s\n", {name});
  say(*run.console, "Usage:  PALDRUNE {TADS .T file}\n");
  closeall(run);
  throw FatalExit{1};
}

// Opens, announces, scans and closes entry `run.curfile`.
void readentry(Run& run) {
  const FileEntry entry = run.filename[static_cast<std::size_t>(run.curfile)];
  say(*run.console, "\nOpening %s for input...\n", {entry.name});
  run.input = openentry(entry.written, entry.name);
  if (run.input == nullptr) cannotopen(run, entry.name);
  if (run.phase == 0) say(*run.console, "\nCompiling verb data from %s...", {entry.name});
  run.linenum = 0;
  // The reader holds a whole read block: it lives on the heap, not the stack.
  const auto reader = std::make_unique<LineReader>(run.input);
  scanfile(run, *reader);
  if (reader->failed()) cannotopen(run, entry.name);
  std::fclose(run.input);
  run.input = nullptr;
}

void statistics(Run& run) {
  say(*run.console, "Statistics:\n");
  say(*run.console, "   Total Verbs found   = %d.\n", {run.lastverb + 1});
  say(*run.console, "   Total Verb Names    = %d.\n", {run.lastword + 1});
  say(*run.console, "   Total Verb Actions  = %d.\n", {run.lastact + 1 + run.actoraction});
  say(*run.console, "   Total Verb Calls    = %d.\n\n", {run.TOTcalls});
  say(*run.console, "   Total Errors found  = %d.\n\n", {run.TOTerr});
}

// The whole run after the command line has been found good.
int check(Run& run, const std::string& argument) {
  std::string upper = argument;
  for (char& c : upper) c = to_upper(c);
  run.filename.push_back(FileEntry{upper, argument, -1});

  say(*run.console,
      "\n\nPALDRUNE: Verb Call and Name Verifier for TADS files.\nVersion 1.0"
      "\n\nOpening output files...");
  if (!run.fsum.open(kListFile, Channel::LineEnd::crlf)) {
    say(*run.console, "Couldn't open list file for output.\n");
    closeall(run);
    return 1;
  }
  if (!run.ferr.open(kErrorFile, Channel::LineEnd::crlf)) {
    say(*run.console, "Couldn't open error file for output.\n");
    closeall(run);
    return 1;
  }

  for (const int phase : {0, 1}) {
    run.phase = phase;
    if (phase == 1) say(*run.console, "\nBeginning Verb Call verification:\n\n");
    // The table may grow while it is walked: entries appended by include
    // directives are read in the same pass, after every entry before them.
    for (run.curfile = 0; run.curfile < static_cast<long>(run.filename.size()); ++run.curfile) {
      readentry(run);
    }
  }

  if (run.TOTerr != 0) {
    say(*run.console, "\nVerb Call verification complete. %d errors were found.\n", {run.TOTerr});
  } else {
    say(*run.console, "\nVerb Call verification complete. No errors were found.\n");
  }
  uniquenames(run, run.lastword);
  say(*run.console, "\nVerifications complete. Closing all files.\n\n");
  closeall(run);

  bool unwritten = false;
  for (const Channel* file : {&run.fsum, &run.ferr}) {
    if (file->failed()) {
      say(*run.console, "Couldn't write to %s.\n", {file == &run.fsum ? kListFile : kErrorFile});
      unwritten = true;
    }
  }
  statistics(run);
  if (unwritten) return 1;
  return run.TOTerr == 0 ? 0 : 2;
}

}  // namespace

int checkgame(const std::vector<std::string>& args, Channel& console) {
  if (args.size() != 1) {
    say(console, "Usage:  PALDRUNE {TADS .T file}}\n");
    console.flush();
    return 1;
  }
  int status = 1;
  Run run;
  run.console = &console;
  try {
    status = check(run, args[0]);
  } catch (const FatalExit& fatal) {
    status = fatal.status;
  } catch (const std::bad_alloc&) {
    // Memory ran out outside the verb table's own checks.
    try {
      outofmemory(run, 11);
    } catch (const FatalExit& fatal) {
      status = fatal.status;
    } catch (const std::bad_alloc&) {
      closeall(run);
    }
  }
  console.flush();
  return status;
}

}  // namespace paldrune
