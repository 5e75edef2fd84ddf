// The texts of the paldrune command's --help and --version.
#ifndef PALDRUNE_REPORT_USAGE_H
#define PALDRUNE_REPORT_USAGE_H

#include <string>

#include "scan/finding.h"

namespace paldrune {

// The help text: how to run the command and every option, one line each,
// and last the version line.
const char* helptext();
// The version line, "paldrune VERSION", of the project's version. The
// classic banner's "Version 1.0" is the classic console's own text, and
// stays as it is.
const char* versiontext();

// What --explain CODE prints of the code of `kind`: its description, what
// it means in TADS 2 terms, an example of the mistake and the fix.
std::string explaintext(FindingKind kind);
// What --codes prints: every code with its one-line description.
std::string codestext();

}  // namespace paldrune

#endif
