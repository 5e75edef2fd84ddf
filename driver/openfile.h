// Finding and opening a source file on a disk whose names may be
// case-sensitive, for names written as on DOS.
#ifndef PALDRUNE_DRIVER_OPENFILE_H
#define PALDRUNE_DRIVER_OPENFILE_H

#include <cstdio>
#include <string>

namespace paldrune {

// Opens the file of a file-table entry for reading. Tries, in order, the name
// as it was written, the upper-cased name, and a match of the upper-cased
// name that ignores the case of A-Z component by component (the first real
// name in byte order where a folder holds several). A backslash separates
// folders like a slash. A try that finds a folder or no readable file fails.
// Returns nullptr when every try fails.
std::FILE* openentry(const std::string& written, const std::string& upper);

}  // namespace paldrune

#endif
