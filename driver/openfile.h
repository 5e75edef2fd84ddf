// Finding and opening a source file on a disk whose names may be
// case-sensitive, for names written as on DOS.
#ifndef PALDRUNE_DRIVER_OPENFILE_H
#define PALDRUNE_DRIVER_OPENFILE_H

#include <cstdio>
#include <string>
#include <vector>

namespace paldrune {

// A source file as it was opened: the stream, and the path through which it
// was, as the successful try spelled it ('/' between components).
struct Opened {
  std::FILE* file = nullptr;  // nullptr when every try failed
  std::string path;
};

// Opens the file of a file-table entry for reading. Tries, in order, the name
// as it was written, the upper-cased name, and a match of the upper-cased
// name that ignores the case of A-Z component by component (the first real
// name in byte order where a folder holds several), in the working
// directory, and then the same three below each folder of `dirs`, in order;
// a name that begins with '/' is tried in the working directory only. A
// backslash separates folders like a slash. A try that finds a folder or no
// readable file fails.
Opened openentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs = {});

}  // namespace paldrune

#endif
