// The run driver: one whole check of a TADS game from its command line.
#ifndef PALDRUNE_DRIVER_DRIVER_H
#define PALDRUNE_DRIVER_DRIVER_H

#include <string>
#include <vector>

#include "driver/scanner.h"
#include "report/channel.h"

namespace paldrune {

// How a run reads its game; the defaults are those of the paldrune command.
struct Settings {
  Engine engine = kDefaultEngine;  // must be one that this build holds
};

// Checks the game named by the one argument in `args` (the program name not
// included), writing PALDRUNE.LST and PALDRUNE.ERR in the working directory
// and every message to `console`. Returns the exit status: 0 when no error
// was found, 2 when errors were found, 1 for a wrong command line, a file
// that cannot be opened or written, and every fatal error. Nothing outside
// the run is changed, so runs can be repeated in one process.
int checkgame(const std::vector<std::string>& args, Channel& console, const Settings& settings = {});

}  // namespace paldrune

#endif
