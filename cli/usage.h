// The texts of the paldrune command's --help and --version.
#ifndef PALDRUNE_CLI_USAGE_H
#define PALDRUNE_CLI_USAGE_H

namespace paldrune {

// The help text: how to run the command and every option, one line each.
const char* helptext();
// The version line; it matches the banner's "Version 1.0".
const char* versiontext();

}  // namespace paldrune

#endif
