// The system calls on Windows. Paths are UTF-8 inside the checker and UTF-16
// at every call; a name that is not valid UTF-8 (an include written in
// Windows-1251, say) is taken in the system's ANSI code page.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <direct.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/process.h"
#include "platform/system.h"

namespace paldrune {

volatile std::sig_atomic_t stopsignal = 0;

namespace {

// UTF-16 of `text`: from UTF-8, or from the ANSI code page when it is no
// valid UTF-8.
std::wstring wide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  UINT page = CP_UTF8;
  int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (n == 0) {
    page = CP_ACP;
    n = MultiByteToWideChar(page, 0, text.data(), size, nullptr, 0);
  }
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(page, page == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, text.data(), size, out.data(), n);
  return out;
}

std::string narrow(const wchar_t* text, std::size_t length) {
  if (length == 0) return {};
  const int size = static_cast<int>(length);
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, size, out.data(), n, nullptr, nullptr);
  return out;
}

std::string narrow(const std::wstring& text) { return narrow(text.data(), text.size()); }

// The errno of the last failed system call.
int lasterror() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    default:
      return EIO;
  }
}

char lowerascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when a component of `path` is one Windows does not open as a file of
// that name: it holds one of :*?"<>| (but for a drive letter's colon), it is
// a device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an
// extension), or it ends in a dot or a blank. Such a name fails as a missing
// file does, not as the device or the file it would reach.
bool forbidden(std::string_view path) {
  std::size_t start = 0;
  if (path.size() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    start = 2;
  }
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == "." || part == "..") continue;
    if (part.find_first_of(":*?\"<>|") != std::string_view::npos) return true;
    if (part.back() == '.' || part.back() == ' ') return true;
    std::string stem(part.substr(0, part.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = lowerascii(c);
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || stem == "conin$" || stem == "conout$") {
      return true;
    }
    if (stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9') {
      return true;
    }
  }
  return false;
}

// An open handle of `path` that reads nothing (no access rights), for its
// attributes: it does not wait for a pipe's writer.
HANDLE lookhandle(const std::wstring& path) {
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileId idof(const BY_HANDLE_FILE_INFORMATION& info) {
  return FileId{info.dwVolumeSerialNumber,
                (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// Set on the first stop, waited for by the handler: Windows ends the process
// when the handler of a closing console returns, and the run must write its
// buffers out first.
HANDLE stopped = nullptr;

BOOL WINAPI onstop(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  if (stopsignal != 0) return FALSE;  // a second one ends the process at once
  stopsignal = SIGINT;
  // The run stops at its next read or write, writes out what it holds and
  // exits; this thread waits for that.
  if (stopped != nullptr) WaitForSingleObject(stopped, INFINITE);
  return TRUE;
}

}  // namespace

void openstandard() {
  for (int fd = 0; fd <= 2; ++fd) {
    // -1: no handle; -2: a stream with no handle (a program started without
    // a console).
    const intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2) continue;
    const int opened = _open("NUL", fd == 0 ? _O_RDONLY | _O_BINARY : _O_WRONLY | _O_BINARY);
    if (opened < 0) continue;
    if (opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
  // The C streams of descriptors that had no handle are opened again.
  if (_fileno(stdin) < 0) std::freopen("NUL", "rb", stdin);
  if (_fileno(stdout) < 0) std::freopen("NUL", "wb", stdout);
  if (_fileno(stderr) < 0) std::freopen("NUL", "wb", stderr);
}

void catchsignals() {
  stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(onstop, TRUE);
}

int dieby(int signal) {
  if (stopped != nullptr) SetEvent(stopped);
  return 128 + signal;
}

namespace platform {

bool lookat(const std::string& path, PathStatus& status) {
  if (forbidden(path)) {
    errno = ENOENT;
    return false;
  }
  const std::wstring name = wide(path);
  const HANDLE h = lookhandle(name);
  if (h == INVALID_HANDLE_VALUE) {
    errno = lasterror();
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info = {};
  const bool known = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  status.directory = known && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status.readable = !status.directory && _waccess(name.c_str(), 4) == 0;
  status.id = known ? idof(info) : FileId{};
  return true;
}

bool isdirectory(const std::string& path) {
  if (forbidden(path)) return false;
  const DWORD attributes = GetFileAttributesW(wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::FILE* openread(const std::string& path) {
  if (forbidden(path)) {
    errno = ENOENT;
    return nullptr;
  }
  return _wfopen(wide(path).c_str(), L"rb");
}

std::FILE* openwrite(const std::string& path) {
  if (forbidden(path)) {
    errno = ENOENT;
    return nullptr;
  }
  return _wfopen(wide(path).c_str(), L"wb");
}

int openkept(const std::string& path, KeptFile& kept, std::string& about) {
  kept = KeptFile{};
  kept.path = path;
  about = path;
  if (forbidden(path)) return ENOENT;
  const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      return EMFILE;
    }
    kept.file = _fdopen(fd, "wb");
    if (kept.file != nullptr) return 0;
    _close(fd);
    return EMFILE;
  }
  const int error = lasterror();
  if (error != ENOENT) return error;
  // No file yet: its folder must be there to take one.
  about = parentfolder(linktarget(path));
  const DWORD attributes = GetFileAttributesW(wide(about).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return lasterror();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
}

std::FILE* makekept(KeptFile& kept) {
  std::FILE* file = kept.file;
  kept.file = nullptr;
  if (file == nullptr) return openwrite(kept.path);
  const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK) {
    LARGE_INTEGER start = {};
    if (SetFilePointerEx(h, start, nullptr, FILE_BEGIN) == 0 || SetEndOfFile(h) == 0) {
      const int error = lasterror();
      std::fclose(file);
      errno = error;
      return nullptr;
    }
  }
  return file;
}

void dropkept(KeptFile& kept) {
  if (kept.file != nullptr) std::fclose(kept.file);
  kept.file = nullptr;
}

std::string parentfolder(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) {
    const bool drive = path.size() >= 2 && path[1] == ':';
    return drive ? path.substr(0, 2) : std::string(".");
  }
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

std::string linktarget(const std::string& path) {
  if (forbidden(path)) return path;
  const std::wstring name = wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  const HANDLE h = lookhandle(name);  // opened through the link
  if (h == INVALID_HANDLE_VALUE) return path;
  std::wstring target(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(h, target.data(), static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
  if (n >= target.size()) {
    target.resize(n + 1);
    n = GetFinalPathNameByHandleW(h, target.data(), static_cast<DWORD>(target.size()), VOLUME_NAME_DOS);
  }
  CloseHandle(h);
  if (n == 0 || n >= target.size()) return path;
  target.resize(n);
  // \\?\C:\... names a drive's file, \\?\UNC\server\... a share's.
  if (target.rfind(L"\\\\?\\UNC\\", 0) == 0) return "\\\\" + narrow(target.substr(8));
  if (target.rfind(L"\\\\?\\", 0) == 0) return narrow(target.substr(4));
  return narrow(target);
}

std::string makenewfile(const std::string& beside, int& error) {
  const std::size_t slash = beside.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? std::string() : beside.substr(0, slash + 1);
  const std::string base = beside.substr(slash == std::string::npos ? 0 : slash + 1);
  if (forbidden(beside)) {
    error = ENOENT;
    return {};
  }
  for (int n = 0; n < 100; ++n) {
    const std::string path =
        folder + "." + base + ".new-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      return path;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
      error = lasterror();
      return {};
    }
  }
  error = EEXIST;
  return {};
}

int replacefile(const std::string& from, const std::string& to) {
  if (forbidden(to)) return ENOENT;
  if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    return lasterror();
  }
  return 0;
}

int removefile(const std::string& path) { return DeleteFileW(wide(path).c_str()) != 0 ? 0 : lasterror(); }

FileId fileid(std::FILE* file, bool* regular) {
  const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (regular != nullptr) *regular = false;
  if (h == INVALID_HANDLE_VALUE) return FileId{};
  if (GetFileType(h) != FILE_TYPE_DISK) return FileId{};
  BY_HANDLE_FILE_INFORMATION info = {};
  if (GetFileInformationByHandle(h, &info) == 0) return FileId{};
  if (regular != nullptr) *regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  return idof(info);
}

int listfolder(const std::string& folder, std::vector<std::string>& names) {
  const std::string pattern = joinpath(folder.empty() ? std::string_view(".") : folder, "*");
  WIN32_FIND_DATAW entry = {};
  const HANDLE h = FindFirstFileW(wide(pattern).c_str(), &entry);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : lasterror();
  do {
    const std::string name = narrow(entry.cFileName, std::wcslen(entry.cFileName));
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(h, &entry) != 0);
  const int error = GetLastError() == ERROR_NO_MORE_FILES ? 0 : lasterror();
  FindClose(h);
  return error;
}

std::string joinpath(std::string_view folder, std::string_view name) {
  return joinpath(folder, name, PathStyle::windows);
}

bool absolute(std::string_view path) {
  if (path.empty()) return false;
  if (path[0] == '/' || path[0] == '\\') return true;  // the drive's root, or a UNC name
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string workdir() {
  const DWORD n = GetCurrentDirectoryW(0, nullptr);
  if (n == 0) return {};
  std::wstring dir(n, L'\0');
  const DWORD got = GetCurrentDirectoryW(n, dir.data());
  if (got == 0 || got >= n) return {};
  dir.resize(got);
  std::string out = narrow(dir);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

void sharedheap() {}

// The C library's streams of a Windows process are as many as
// _setmaxstdio() allows, at least 512, and its handles far more: a run
// opens a few files at a time.
bool sparedescriptors(int) { return true; }

long cores() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
    long n = 0;
    for (; process != 0; process &= process - 1) ++n;
    return n;
  }
  return 1;
}

int changedir(const std::string& path) { return _wchdir(wide(path).c_str()) == 0 ? 0 : errno; }

std::string environment(const char* name) {
  const wchar_t* value = _wgetenv(wide(name).c_str());
  return value != nullptr ? narrow(value, std::wcslen(value)) : "";
}

bool terminal(std::FILE* stream) {
  const int fd = stream != nullptr ? _fileno(stream) : -1;
  return fd >= 0 && _isatty(fd) != 0;
}

long writesome(std::FILE* stream, const char* data, std::size_t size) {
  const unsigned int part = size > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(size);
  return static_cast<long>(_write(_fileno(stream), data, part));
}

void binarystreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) {
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
  }
}

std::vector<std::string> arguments(int argc, char** argv) {
  int n = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &n);
  if (words == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> out;
  for (int i = 1; i < n; ++i) out.push_back(narrow(words[i], std::wcslen(words[i])));
  LocalFree(words);
  return out;
}

}  // namespace platform
}  // namespace paldrune
