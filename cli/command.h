// The paldrune command: its words read, with the project file's, and what
// they ask for done.
#ifndef PALDRUNE_CLI_COMMAND_H
#define PALDRUNE_CLI_COMMAND_H

#include <csignal>
#include <string>
#include <vector>

#include "report/channel.h"
#include "run/driver.h"

namespace paldrune {

// What the command takes from its process besides its words.
struct CommandEnvironment {
  // PALDRUNE_NO_CONFIG set (to anything but "" or "0"): no project file is
  // read, as with --no-config.
  bool noconfig = false;
  // As Settings::stop and Settings::teardown.
  const volatile std::sig_atomic_t* stop = nullptr;
  Settings::Teardown teardown = Settings::Teardown::free;
};

// Runs the command of the words `args` (after the program's name): prints
// the help, the version or an explanation on `console`, writes a project
// file (--init), or checks the game, with the options of the project file
// first and those of `args` after them. A run that uses a project file
// works in its folder, and the working directory is back as it was when it
// returns. Complaints go to `diagnostics`. The exit status.
int command(const std::vector<std::string>& args, Channel& console, Channel& diagnostics,
            const CommandEnvironment& environment = {});

}  // namespace paldrune

#endif
