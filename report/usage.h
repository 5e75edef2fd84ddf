// The texts of the paldrune command's --help and --version.
#ifndef PALDRUNE_REPORT_USAGE_H
#define PALDRUNE_REPORT_USAGE_H

namespace paldrune {

// The help text: how to run the command and every option, one line each,
// and last the version line.
const char* helptext();
// The version line, "paldrune VERSION", of the project's version. The
// classic banner's "Version 1.0" is the classic console's own text, and
// stays as it is.
const char* versiontext();

}  // namespace paldrune

#endif
