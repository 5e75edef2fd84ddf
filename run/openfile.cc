#include "run/openfile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/system.h"
#include "scan/chars.h"

namespace paldrune {

namespace {

std::string withslashes(std::string name) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return name;
}

// What a try of one path does: opens it, or looks at it without opening.
struct Trial {
  bool opening;
  std::FILE* file = nullptr;   // opened
  platform::PathStatus found = {};  // looked at
  bool cut = false;            // a signal cut an open short: no more tries are made
  int error = 0;               // no descriptor was left: no more tries are made
  bool ondisk = false;         // the file name is spelt as the folder lists it
  std::vector<std::string> tried = {};  // each distinct path tried, in order
  bool over() const { return cut || error != 0; }
};

// Tries `path`: false when it is no readable file.
bool trypath(const std::string& path, Trial& trial) {
  if (path.empty() || trial.over()) return false;
  if (std::find(trial.tried.begin(), trial.tried.end(), path) == trial.tried.end()) trial.tried.push_back(path);
  if (!trial.opening) {
    return platform::lookat(path, trial.found) && !trial.found.directory && trial.found.readable;
  }
  if (platform::isdirectory(path)) return false;
  trial.file = platform::openread(path);
  if (trial.file == nullptr) {
    if (errno == EINTR) trial.cut = true;
    if (outofdescriptors(errno)) trial.error = errno;
  }
  return trial.file != nullptr;
}

// The path, below `base` ("" for the working directory), of an existing
// entry whose components equal those of `path` ('/' between them) but for
// the case of A-Z, or "" when there is none. The path found is `path` as the
// disk spells it.
std::string foldedpath(const std::string& base, const std::string& path, FolderNames& names, Trial& trial) {
  const bool absolute = !path.empty() && path[0] == '/';
  std::string found = absolute ? std::string("/") : base;
  std::string spelled = absolute ? "/" : "";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    std::string best = part;
    if (part != "." && part != "..") {
      best = names.match(found.empty() ? std::string(".") : found, part, trial.error);
      if (best.empty()) return "";
    }
    found = platform::joinpath(found, best);
    if (!spelled.empty() && spelled.back() != '/') spelled += '/';
    spelled += best;
  }
  return spelled;
}

// The path of `name` ('/' between its components) below `base`, which a
// try opened, with its file-name part as its folder lists it, when the trial
// asks for that: a case-blind disk opens a name in any case, and the folder
// alone tells the real one.
std::string spelt(const std::string& base, const std::string& name, FolderNames& names, Trial& trial) {
  const std::string path = platform::joinpath(base, name);
  if (!trial.ondisk) return path;
  const std::size_t slash = name.rfind('/');
  const std::string within = slash == std::string::npos ? "" : name.substr(0, slash == 0 ? 1 : slash);
  std::string folder = within.empty() ? base : platform::joinpath(base, within);
  if (folder.empty()) folder = ".";
  const std::string file = name.substr(slash == std::string::npos ? 0 : slash + 1);
  int error = 0;  // a folder that cannot be listed leaves the name as it is
  if (file.empty() || names.has(folder, file, error) || error != 0) return path;
  const std::string disk = names.match(folder, file, error);
  return disk.empty() ? path : path.substr(0, path.size() - file.size()) + disk;
}

// The three tries of `written` and `upper` below the folder `base` ("" for
// the working directory); the path of the one that succeeds, or "".
std::string trythree(const std::string& base, const std::string& written, const std::string& upper, Trial& trial,
                     FolderNames& names) {
  const std::string asw = withslashes(written);
  if (trypath(platform::joinpath(base, asw), trial)) return spelt(base, asw, names, trial);
  const std::string asu = withslashes(upper);
  if (asu != asw && trypath(platform::joinpath(base, asu), trial)) return spelt(base, asu, names, trial);
  if (trial.over()) return "";
  const std::string folded = foldedpath(base, asu, names, trial);
  if (folded.empty()) return "";
  const std::string path = platform::joinpath(base, folded);
  return trypath(path, trial) ? path : "";
}

// The tries of openentry(), one after the other until one succeeds.
std::string trynames(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs,
                     Trial& trial, FolderNames* given) {
  FolderNames own;  // for one look-up alone
  FolderNames& names = given != nullptr ? *given : own;
  std::string path = trythree("", written, upper, trial, names);
  if (!path.empty() || trial.over() || platform::absolute(written)) return path;
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    path = trythree(dir, written, upper, trial, names);
    if (!path.empty() || trial.over()) return path;
  }
  return path;
}

}  // namespace

bool outofdescriptors(int error) { return error == EMFILE || error == ENFILE; }

const FolderNames::Listing* FolderNames::listing(const std::string& folder, int& error) {
  auto [at, fresh] = folders_.try_emplace(folder);
  if (fresh) {
    ++reads_;
    std::vector<std::string> entries;
    const int failed = platform::listfolder(folder, entries);
    if (outofdescriptors(failed)) {
      error = failed;
      folders_.erase(at);
      return nullptr;
    }
    for (std::string& name : entries) {
      auto [named, added] = at->second.folded.try_emplace(upper(name), name);
      if (!added && name < named->second) named->second = name;
      at->second.names.insert(std::move(name));
    }
  }
  return &at->second;
}

std::string FolderNames::match(const std::string& folder, const std::string& part, int& error) {
  const Listing* list = listing(folder, error);
  if (list == nullptr) return "";
  const auto found = list->folded.find(upper(part));
  return found != list->folded.end() ? found->second : std::string();
}

bool FolderNames::has(const std::string& folder, const std::string& part, int& error) {
  const Listing* list = listing(folder, error);
  return list != nullptr && list->names.count(part) != 0;
}

Opened openentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs,
                 FolderNames* names, bool ondisk) {
  Trial trial{true};
  trial.ondisk = ondisk;
  std::string path = trynames(written, upper, dirs, trial, names);
  return Opened{trial.file, std::move(path), trial.error, std::move(trial.tried)};
}

Opened openpath(const std::string& path) {
  Trial trial{true};
  trypath(path, trial);
  return Opened{trial.file, path, trial.error, std::move(trial.tried)};
}

Located locateentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs,
                    FolderNames* names, bool ondisk) {
  Trial trial{false};
  trial.ondisk = ondisk;
  Located located;
  located.path = trynames(written, upper, dirs, trial, names);
  if (!located.path.empty()) located.id = trial.found.id;
  located.error = trial.error;
  located.tried = std::move(trial.tried);
  return located;
}

FileId pathid(const std::string& path) {
  platform::PathStatus status;
  return platform::lookat(path, status) ? status.id : FileId{};
}

FileId fileid(std::FILE* file, bool* regular) { return platform::fileid(file, regular); }

int readwhole(const std::string& path, std::string& text) {
  std::FILE* f = platform::openread(path);
  if (f == nullptr) return errno != 0 ? errno : ENOENT;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const int error = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(f);
  return error;
}

int writewhole(const std::string& path, const std::string& text) {
  std::FILE* f = platform::openwrite(path);
  if (f == nullptr) return errno != 0 ? errno : EACCES;
  const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  int error = wrote && std::fflush(f) == 0 ? 0 : (errno != 0 ? errno : EIO);
  if (std::fclose(f) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

BaselineFile::BaselineFile(std::string path) : path_(std::move(path)), target_(platform::linktarget(path_)) {}

BaselineFile::~BaselineFile() {
  if (!fresh_.empty()) platform::removefile(fresh_);
}

int BaselineFile::make() {
  int error = 0;
  fresh_ = platform::makenewfile(target_, error);
  return fresh_.empty() ? (error != 0 ? error : EACCES) : 0;
}

int BaselineFile::write(const std::string& text) {
  if (fresh_.empty()) return ENOENT;
  if (const int error = writewhole(fresh_, text); error != 0) return error;
  if (const int error = platform::replacefile(fresh_, target_); error != 0) return error;
  fresh_.clear();
  return 0;
}

}  // namespace paldrune
