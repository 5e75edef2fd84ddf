// The source line scanner: reads one open source file line by line, follows
// strings and comments, and hands what it recognises to the routines of the
// current pass.
#ifndef PALDRUNE_DRIVER_SCANNER_H
#define PALDRUNE_DRIVER_SCANNER_H

#include "driver/context.h"
#include "driver/linereader.h"

namespace paldrune {

// Limit of the file table: an include directive that would add entry number
// kMaxFiles + 1 ends the run.
constexpr std::size_t kMaxFiles = 1000;

// Scans every line that `reader` delivers, in the pass `run.phase`. The
// caller has reset linenum; the string and comment state starts closed.
void scanfile(Run& run, LineReader& reader);

}  // namespace paldrune

#endif
