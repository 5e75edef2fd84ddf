// The two command-line options of the paldrune command: --help and --version.
#ifndef PALDRUNE_DRIVER_USAGE_H
#define PALDRUNE_DRIVER_USAGE_H

#include <string>

namespace paldrune {

// The text that `paldrune ARG` prints instead of checking a game when ARG is
// exactly "--help" or "--version"; nullptr for every other argument, which
// names a TADS source file. The version line matches the banner's
// "Version 1.0".
const char* optiontext(const std::string& arg);

}  // namespace paldrune

#endif
