// Finding and opening a source file on a disk whose names may be
// case-sensitive, for names written as on DOS.
#ifndef PALDRUNE_RUN_OPENFILE_H
#define PALDRUNE_RUN_OPENFILE_H

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/system.h"

namespace paldrune {

// A source file as it was opened: the stream, and the path through which it
// was, as the successful try spelled it: '/' between the components of the
// name, joined to an include folder as platform::joinpath() joins them.
struct Opened {
  std::FILE* file = nullptr;  // nullptr when every try failed
  std::string path;
  // EMFILE or ENFILE when a try failed for want of a descriptor, after which
  // no more tries were made (the file may well be there); 0 otherwise.
  int error = 0;
  std::vector<std::string> tried;  // each distinct path tried, in order
};

// An open input file, closed however its reading ends.
struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using InputFile = std::unique_ptr<std::FILE, Closer>;

// True for the errno of an open or a folder listing that failed because the
// process or the system has no descriptor left.
bool outofdescriptors(int error);

// The entries of folders as a run has read them, for the try that ignores
// case: each folder is read once, however many names are looked up in it.
class FolderNames {
 public:
  // The name of the entry of `folder` that equals `part` but for the case of
  // A-Z (the first in byte order where several do); "" when there is none.
  // A folder that cannot be listed for want of a descriptor sets `error`
  // (see outofdescriptors()) and is not remembered, so that a later look-up
  // lists it again.
  std::string match(const std::string& folder, const std::string& part, int& error);
  // True when `folder` holds an entry named `part` exactly (as match(), for
  // a folder that cannot be listed).
  bool has(const std::string& folder, const std::string& part, int& error);
  // How many folders have been read.
  int reads() const { return reads_; }

 private:
  struct Listing {
    std::map<std::string, std::string> folded;  // a name upper-cased -> the first such name
    std::set<std::string> names;                // every name as it is
  };
  // The listing of `folder`, read when it is first asked for; nullptr when it
  // cannot be read for want of a descriptor (`error` set).
  const Listing* listing(const std::string& folder, int& error);
  std::map<std::string, Listing> folders_;
  int reads_ = 0;
};

// Opens the file of a file-table entry for reading. Tries, in order, the name
// as it was written, the upper-cased name, and a match of the upper-cased
// name that ignores the case of A-Z component by component (the first real
// name in byte order where a folder holds several), in the working
// directory, and then the same three below each folder of `dirs`, in order;
// a name that begins with '/' is tried in the working directory only. A
// backslash separates folders like a slash. A try that finds a folder or no
// readable file fails. The folders read for the case-blind try are kept in
// `names`, when given, for the next look-ups of the run. A try that fails for
// want of a descriptor ends the tries, with the errno in Opened::error.
//
// With `ondisk`, the file-name part of the path found is spelt as the folder
// lists it, where the file system found the file under another case of the
// name (a case-blind disk: Windows, macOS, a vfat folder): what the system
// says decides it, for each file.
Opened openentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs = {},
                 FolderNames* names = nullptr, bool ondisk = false);

// Opens the file at `path`, as one try of openentry().
Opened openpath(const std::string& path);

// The file that openentry() would open, found by the same tries without
// opening anything (so that a FIFO does not block): the path of the try that
// finds a readable file that is no folder, and its id; "" when none does.
struct Located {
  std::string path;
  FileId id;
  int error = 0;  // as Opened::error: a folder could not be listed
  std::vector<std::string> tried;  // as Opened::tried
};
Located locateentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs = {},
                    FolderNames* names = nullptr, bool ondisk = false);

// The id of the file at `path` (not known when there is none).
FileId pathid(const std::string& path);

// The id of the open `file`, and whether it is a regular file (which can be
// opened and read again from its start).
FileId fileid(std::FILE* file, bool* regular = nullptr);

// Reads the whole file at `path` into `text`: 0, or the errno of the open or
// the read that failed.
int readwhole(const std::string& path, std::string& text);
// Writes `text` as the whole file at `path`: 0, or the errno of what failed.
int writewhole(const std::string& path, const std::string& text);

// The file that --write-baseline names, replaced whole at the end of a run:
// the new baseline is written to a file of its own in the same folder, made
// before the run, and put in the old one's place in one step, so that a
// write that fails or is cut short leaves the old baseline as it was. Where
// the path is a link, the file it leads to is replaced. The new file is
// removed however the run ends, unless it took the old one's place.
class BaselineFile {
 public:
  explicit BaselineFile(std::string path);
  BaselineFile(const BaselineFile&) = delete;
  BaselineFile& operator=(const BaselineFile&) = delete;
  ~BaselineFile();

  // The path as given.
  const std::string& path() const { return path_; }
  // The id of the file it replaces, as it stands now (not known when there
  // is none).
  FileId id() const { return pathid(target_); }
  // Makes the new file: 0, or the errno that tells why the folder cannot
  // take it.
  int make();
  // Writes `text` to the new file and puts it in the place of the old one:
  // 0, or the errno of what failed.
  int write(const std::string& text);

 private:
  std::string path_;
  std::string target_;  // the file replaced: the path, or the file it links to
  std::string fresh_;   // the new file, "" when there is none
};

}  // namespace paldrune

#endif
