// paldrune --init: a project file written for the game in the working
// directory.
#ifndef PALDRUNE_CLI_INIT_H
#define PALDRUNE_CLI_INIT_H

#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "report/channel.h"

namespace paldrune {

// The names of the files that the #include lines of `text` name, in order:
// "NAME" and <NAME> alike.
std::vector<std::string> includenames(std::string_view text);

// Writes the project file of the working directory for `line` (--init, with
// a main file or none, and the options to write besides): the main file
// named, or else the one .t file here that no other .t file here includes;
// --tads; the -I folders below the working directory in which the files
// that the game includes are found, where they are not found without them;
// and the options given. Refuses to replace a project file that is there.
// Tells what it did on `console`, and what stops it on `diagnostics`; the
// exit status.
int initproject(const CommandLine& line, Channel& console, Channel& diagnostics);

}  // namespace paldrune

#endif
