// The system calls of the checker, the only place that knows which system
// it runs on. Paths are UTF-8 and use '/' or '\' between components; each
// system's own form (UTF-16 on Windows) is made here.
#ifndef PALDRUNE_PLATFORM_SYSTEM_H
#define PALDRUNE_PLATFORM_SYSTEM_H

#include <compare>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace paldrune {

// The identity of a file on disk: two paths name the same file when their
// ids are equal (a device and an inode; a volume serial number and a file
// index on Windows).
struct FileId {
  bool known = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  FileId() = default;
  FileId(unsigned long long d, unsigned long long i) : known(true), device(d), inode(i) {}
  auto operator<=>(const FileId&) const = default;
};

namespace platform {

// What a look at a path, which opens nothing that could block (a FIFO),
// finds.
struct PathStatus {
  bool directory = false;
  bool readable = false;  // a file this process may open for reading
  FileId id;
};

// Looks at `path`: false, with errno set, when there is nothing there.
bool lookat(const std::string& path, PathStatus& status);
// True when `path` is a folder.
bool isdirectory(const std::string& path);

// Opens `path` for reading, or for writing from empty, in binary mode;
// nullptr with errno set when it cannot. A name the system forbids (on
// Windows: one holding :*?"<>|, a device name such as CON, a trailing dot or
// blank) fails as a missing file does.
std::FILE* openread(const std::string& path);
std::FILE* openwrite(const std::string& path);

// A file opened for writing as openwrite() would open it, but as it is:
// what it holds stays, and where there is no file none is made yet. On
// POSIX systems its folder is held open in its place, so that the run uses
// as many descriptors as with the file open, and runs out of them at the
// same point.
struct KeptFile {
  std::FILE* file = nullptr;  // the file, where there is one
  int folder = -1;            // else the descriptor that holds its folder (-1 none)
  std::string path;
};
// Opens `path` so: 0, or the errno of the open that openwrite() would fail
// with, and in `about` the path it concerns (the file, or its folder that
// is not there or cannot take a new file).
int openkept(const std::string& path, KeptFile& kept, std::string& about);
// Empties the kept file (a regular one: a device or a pipe is left as it
// is), or makes it: the stream, or nullptr with errno set. `kept` is left
// holding nothing.
std::FILE* makekept(KeptFile& kept);
// Closes what `kept` holds, leaving the file as it was.
void dropkept(KeptFile& kept);

// The folder that holds `path`: the part before its last separator, "." for
// a name alone.
std::string parentfolder(const std::string& path);
// The file that `path` names, through its links when it is one (a link to
// a link is followed too): the path of the link's target, or `path` itself.
std::string linktarget(const std::string& path);

// Makes a new, empty file in the folder of `beside`, under a name that no
// file there has, and closes it: its path, or "" with `error` set.
std::string makenewfile(const std::string& beside, int& error);
// Puts the file `from` in the place of `to`, in one step: `to` is replaced
// whole or not at all. `to` keeps its permissions where the system has
// them. 0, or the errno.
int replacefile(const std::string& from, const std::string& to);
// Removes the file `path`: 0, or the errno.
int removefile(const std::string& path);

// The id of an open file, and whether it is a regular file (one that can be
// read twice).
FileId fileid(std::FILE* file, bool* regular);

// The names of the entries of `folder` ("." and ".." left out), in the
// order the system gives them: 0, or the errno of the listing that failed.
int listfolder(const std::string& folder, std::vector<std::string>& names);

// True when `path` does not name a place below the working directory: it
// begins with '/' (or on Windows with '\', a drive letter or a UNC name).
bool absolute(std::string_view path);

// How a system separates the folders of a path: POSIX with '/' alone,
// Windows with '/' or '\'.
enum class PathStyle { posix, windows };

// `name` in the folder `folder` ("" the working directory, which gives `name`
// as it is), with one separator between them. A folder that ends in a
// separator gets none added (and one that ends in several keeps the first);
// one that is a Windows drive alone ("C:") gets none either. The separator
// added is '/', but on Windows '\' for a folder whose spelling holds any
// '\'.
std::string joinpath(std::string_view folder, std::string_view name, PathStyle style);
// As above, in the style of the system built for.
std::string joinpath(std::string_view folder, std::string_view name);

// The working directory, with '/' between components; "" when it cannot be
// told.
std::string workdir();

// Makes `path` the working directory: 0, or the errno.
int changedir(const std::string& path);

// The value of the environment variable `name`, as UTF-8; "" when it is not
// set.
std::string environment(const char* name);

// Makes the threads of the process share one heap where the C library
// would give each its own: what one thread frees then serves the others, and
// a large game's peak memory stays that of its tables. Called before any
// thread starts.
void sharedheap();

// How many threads the process may run at once: the processors it may use
// (its affinity), at least 1.
long cores();

// True when the process can open `count` more files now: each is tried, and
// closed again.
bool sparedescriptors(int count);

// True when `stream` is a terminal.
bool terminal(std::FILE* stream);

// Writes some of `size` bytes at `data` to the descriptor of `stream`,
// bypassing its buffer: the number written, or -1 with errno set (EINTR: a
// signal cut the write short before anything was written).
long writesome(std::FILE* stream, const char* data, std::size_t size);

// Puts standard input, output and error in binary mode, so that every byte
// written is the one meant on every system.
void binarystreams();

// The words of the command line after the program's name, as UTF-8.
std::vector<std::string> arguments(int argc, char** argv);

}  // namespace platform
}  // namespace paldrune

#endif
