// Error records, the fatal exit and the closing of all files.
#ifndef PALDRUNE_REPORT_ERRORS_H
#define PALDRUNE_REPORT_ERRORS_H

#include <string_view>

#include "driver/context.h"

namespace paldrune {

// The identifier of verb `verb`, or "(none)" for -1, the owner of definitions
// read before the first verb header.
std::string_view verbname(const Run& run, long verb);
// The file of the header of verb `verb`, or "(none)" for -1.
std::string_view verbfile(const Run& run, long verb);

// Writes one error record of kind `errkind` naming verb `verb` and showing
// `text` to the error file, located at the current line of the current file,
// and counts it in TOTerr. An unknown kind gives a record without its first
// part.
void errprint(Run& run, long errkind, long verb, const char* text);

// Closes the list file, the error file and the input file being read; the
// console stays open.
void closeall(Run& run);

// Ends the run after a fatal condition: prints the ERROR-EXIT line with `code`
// and `msg`, closes all files and unwinds to the entry point with status 1.
[[noreturn]] void errexit(Run& run, long code, const char* msg);

// Prints the out-of-memory message and ends the run with `code`.
[[noreturn]] void outofmemory(Run& run, long code);

}  // namespace paldrune

#endif
