// The state of one whole run of the checker. Every routine works on a Run that
// it is handed, so a run can be repeated in one process with a fresh context.
#ifndef PALDRUNE_DRIVER_CONTEXT_H
#define PALDRUNE_DRIVER_CONTEXT_H

#include <cstdio>
#include <string>
#include <vector>

#include "report/channel.h"
#include "verbs/table.h"
#include "verify/prefixes.h"

namespace paldrune {

// One entry of the file table.
struct FileEntry {
  std::string name;     // upper-cased; shown in every message
  std::string written;  // as the user or the include directive wrote it
  long includer;        // entry whose directive appended this one; -1 for entry 0
};

struct Run {
  std::vector<FileEntry> filename;  // the file table; its size is nfiles
  long curfile = 0;                 // entry being read
  long linenum = 0;                 // lines read so far from the current file
  int phase = 0;                    // 0 definition pass, 1 verification pass

  long lastverb = -1;
  long lastword = -1;
  long lastact = -1;
  VerbTable table;

  long actoraction = 0;  // well-formed "action" definitions
  long TOTerr = 0;       // errors recorded
  long TOTcalls = 0;     // verb calls found

  Channel* console = nullptr;  // standard output, or a capture
  Channel fsum;                // PALDRUNE.LST
  Channel ferr;                // PALDRUNE.ERR
  std::FILE* input = nullptr;  // the source file being read, if any

  PrefixIndex prefixes;  // call prefix texts of the line being verified
};

// Thrown to end a run early; caught at the entry point, which returns
// `status` as the exit status.
struct FatalExit {
  int status;
};

}  // namespace paldrune

#endif
