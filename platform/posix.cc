// The system calls on POSIX systems (Linux, macOS, the BSDs).
#include <dirent.h>
#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/system.h"

namespace paldrune {

volatile std::sig_atomic_t stopsignal = 0;

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Serves both ways: catchsignals() installs onstop through it, while onstop and dieby() put
// SIG_DFL back. The mask matters only for onstop, as a default action runs no handler.
void setaction(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int s : kStopSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = 0;  // no SA_RESTART: a blocked call returns with EINTR
  sigaction(signal, &action, nullptr);
}

// Runs with all three stop signals blocked, so it is never entered twice.
// Only calls that are safe in a signal handler.
void onstop(int signal) {
  // The calls below may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  if (stopsignal == 0) stopsignal = signal;
  for (const int s : kStopSignals) {
    struct sigaction now = {};
    // Only a signal that still has this handler is reset, so one that catchsignals() left ignored
    // stays ignored.
    if (sigaction(s, nullptr, &now) == 0 && now.sa_handler == onstop) setaction(s, SIG_DFL);
  }
  errno = saved;
}

}  // namespace

void openstandard() {
  for (int fd = 0; fd <= 2; ++fd) {
    struct stat st;
    // fstat() serves as a probe: only EBADF means the descriptor is closed, and any other failure
    // leaves it alone. With 0 and 2 closed, the loop opens 0, passes over 1 and opens 2.
    if (fstat(fd, &st) == 0 || errno != EBADF) continue;
    // The lowest free descriptor is `fd`: those below it are open by now.
    const int opened = open("/dev/null", O_RDWR);
    if (opened < 0) return;
    if (opened != fd) {
      close(opened);
      return;
    }
  }
}

void catchsignals() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);
  for (const int s : kStopSignals) {
    struct sigaction before = {};
    if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    setaction(s, onstop);
  }
}

int dieby(int signal) {
  // The default action goes in before the signal is unblocked, so that one already pending ends
  // the process instead of entering onstop. While blocked, a raised signal would only stay
  // pending.
  setaction(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  return 128 + signal;
}

namespace platform {

bool lookat(const std::string& path, PathStatus& status) {
  struct stat st = {};
  if (stat(path.c_str(), &st) != 0) return false;
  status.directory = S_ISDIR(st.st_mode);
  // access() judges by the real user id, not the effective one. A file that cannot be read still
  // makes the look succeed.
  status.readable = access(path.c_str(), R_OK) == 0;
  status.id = FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

bool isdirectory(const std::string& path) {
  struct stat st = {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::FILE* openread(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

std::FILE* openwrite(const std::string& path) { return std::fopen(path.c_str(), "wb"); }

int openkept(const std::string& path, KeptFile& kept, std::string& about) {
  kept = KeptFile{};
  kept.path = path;
  about = path;
  // Without O_CREAT and O_TRUNC, a missing file shows as ENOENT and an existing one keeps its
  // bytes. O_NOCTTY keeps a terminal named here from becoming the controlling one.
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY);
  if (fd >= 0) {
    kept.file = fdopen(fd, "wb");  // the "w" of fdopen() does not truncate
    if (kept.file != nullptr) return 0;
    const int error = errno;
    ::close(fd);
    return error;
  }
  // Only a missing path goes on to the folder. Any other error, such as EACCES, concerns the file
  // itself, and `about` still names it.
  if (errno != ENOENT && errno != ENOTDIR) return errno;
  // No file yet: its folder must take one (through a link that leads
  // nowhere, the folder of the file it names). A folder that is a file is
  // told as such, as Windows tells it.
  about = parentfolder(linktarget(path));
  kept.folder = open(about.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY);
  if (kept.folder < 0) return errno;
  // A new entry needs both write and search permission on the folder, which opening it for reading
  // does not prove.
  if (access(about.c_str(), W_OK | X_OK) != 0) {
    const int error = errno;
    dropkept(kept);
    return error;
  }
  return 0;
}

std::FILE* makekept(KeptFile& kept) {
  std::FILE* file = kept.file;
  // The stream leaves `kept` first, so that a later dropkept() cannot close what the caller now
  // owns or what is closed below.
  kept.file = nullptr;
  if (file != nullptr) {
    struct stat st = {};
    // The error is that of fstat(), or of ftruncate() on a regular file, and 0 for everything
    // else.
    const int error = fstat(fileno(file), &st) != 0 ? errno : S_ISREG(st.st_mode) && ftruncate(fileno(file), 0) != 0 ? errno : 0;
    if (error == 0) return file;
    std::fclose(file);
    // Set after fclose(), which may itself change errno.
    errno = error;
    return nullptr;
  }
  // The folder's descriptor makes room for the file's.
  dropkept(kept);
  return openwrite(kept.path);
}

// Resetting both members makes a second call harmless. The path stays, and makekept() opens by it
// afterwards.
void dropkept(KeptFile& kept) {
  if (kept.file != nullptr) std::fclose(kept.file);
  if (kept.folder >= 0) ::close(kept.folder);
  kept.file = nullptr;
  kept.folder = -1;
}

// Gives "out" for "out/game.t", "/" for "/game.t" and "." for "game.t".
std::string parentfolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string linktarget(const std::string& path) {
  std::string at = path;
  // As many links as the system itself follows.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st = {};
    // A target that does not exist ends the walk too and is returned, which is how openkept()
    // finds the folder for a link that leads nowhere.
    if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    // Some file systems report size 0 for a link, hence PATH_MAX. The extra byte tells a whole
    // target from a cut one: a full buffer means that the link grew since lstat().
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = readlink(at.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return at;
    const std::string to(buffer.data(), static_cast<std::size_t>(n));
    if (to.empty()) return at;
    const std::size_t slash = at.rfind('/');
    // A relative target counts from the link's own folder: "a/b/link" leading to "../c" gives
    // "a/b/../c".
    at = to[0] == '/' || slash == std::string::npos ? to : at.substr(0, slash + 1) + to;
  }
  return at;
}

std::string makenewfile(const std::string& beside, int& error) {
  const std::size_t slash = beside.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : beside.substr(0, slash + 1);
  const std::string base = beside.substr(slash == std::string::npos ? 0 : slash + 1);
  for (int n = 0; n < 100; ++n) {
    // For "out/game.t" in process 812 the first try is "out/.game.t.new-812-0". Being in the same
    // folder keeps a later rename within one file system.
    const std::string path = folder + "." + base + ".new-" + std::to_string(getpid()) + "-" + std::to_string(n);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    // Only a name already taken is worth another number; any other error would come back each
    // time.
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

int replacefile(const std::string& from, const std::string& to) {
  struct stat st = {};
  // Done before the rename, so that `to` never appears with the new file's own permissions. The
  // mask drops the file type bits.
  if (stat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode)) chmod(from.c_str(), st.st_mode & 07777);
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int removefile(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : errno; }

FileId fileid(std::FILE* file, bool* regular) {
  struct stat st = {};
  const bool known = fstat(fileno(file), &st) == 0;
  if (regular != nullptr) *regular = known && S_ISREG(st.st_mode);
  // Unknown ids compare equal to each other, so `known` must be looked at before two ids are taken
  // as one file.
  if (!known) return FileId{};
  return FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

int listfolder(const std::string& folder, std::vector<std::string>& names) {
  errno = 0;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return errno != 0 ? errno : ENOENT;
  for (;;) {
    // readdir() returns null both at the end and on failure, and only errno tells them apart, so
    // it is cleared before each call. Names read before a failure stay in `names`.
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  closedir(dir);
  return error;
}

std::string joinpath(std::string_view folder, std::string_view name) {
  return joinpath(folder, name, PathStyle::posix);
}

bool absolute(std::string_view path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

std::string workdir() {
  std::vector<char> buffer(PATH_MAX > 0 ? PATH_MAX : 4096);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    // ERANGE alone means that the buffer is too short; it doubles until the path fits.
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

void sharedheap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

bool sparedescriptors(int count) {
  std::vector<int> opened;
  bool spare = true;
  for (int i = 0; i < count && spare; ++i) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    spare = fd >= 0;
    if (spare) opened.push_back(fd);
  }
  // Closed only after the last try: closing each at once would let one free descriptor pass for
  // `count` of them.
  for (const int fd : opened) close(fd);
  return spare;
}

long cores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity comes first: a process bound to 4 of 16 processors gets 4. Where the call fails,
  // the count of processors online stands in.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return n;
  }
#endif
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? n : 1;
}

int changedir(const std::string& path) { return ::chdir(path.c_str()) == 0 ? 0 : errno; }

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool terminal(std::FILE* stream) {
  const int fd = stream != nullptr ? fileno(stream) : -1;
  return fd >= 0 && isatty(fd) == 1;
}

// Bytes still in the stream's buffer are not flushed first, so they would come out after these.
// The count may be less than `size`, leaving the rest to the caller.
long writesome(std::FILE* stream, const char* data, std::size_t size) {
  return static_cast<long>(::write(fileno(stream), data, size));
}

void binarystreams() {}

// With argc 0 there is no program name to pass over, and starting at argv + 1 would put the start
// past the end.
std::vector<std::string> arguments(int argc, char** argv) { return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc); }

}  // namespace platform
}  // namespace paldrune
