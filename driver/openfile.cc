#include "driver/openfile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "report/chars.h"

namespace paldrune {

namespace fs = std::filesystem;

namespace {

std::string withslashes(std::string name) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return name;
}

bool sameletters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_upper(a[i]) != to_upper(b[i])) return false;
  }
  return true;
}

// Opens `path` for reading; nullptr when it is no readable file. `cut` is set
// when a signal cut the open short: no more tries are made then.
std::FILE* tryopen(const std::string& path, bool& cut) {
  if (path.empty() || cut) return nullptr;
  std::error_code error;
  if (fs::is_directory(path, error)) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr && errno == EINTR) cut = true;
  return f;
}

// The path, below `base` ("" for the working directory), of an existing
// entry whose components equal those of `path` but for the case of A-Z, or
// "" when there is none. The path found is `path` as the disk spells it.
std::string foldedpath(const std::string& base, const std::string& path) {
  const bool absolute = !path.empty() && path[0] == '/';
  fs::path found = absolute ? fs::path("/") : fs::path(base);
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
      bool any = false;
      std::error_code error;
      for (fs::directory_iterator it(found.empty() ? fs::path(".") : found, error), last; !error && it != last;
           it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (sameletters(name, part) && (!any || name < best)) {
          best = name;
          any = true;
        }
      }
      if (!any) return "";
    }
    found /= best;
    if (!spelled.empty() && spelled.back() != '/') spelled += '/';
    spelled += best;
  }
  return spelled;
}

// The three tries of `written` and `upper` below `base`, a folder ending in
// '/' or "" for the working directory.
Opened trythree(const std::string& base, const std::string& written, const std::string& upper, bool& cut) {
  const std::string asw = withslashes(written);
  if (std::FILE* f = tryopen(base + asw, cut)) return Opened{f, base + asw};
  const std::string asu = withslashes(upper);
  if (asu != asw) {
    if (std::FILE* f = tryopen(base + asu, cut)) return Opened{f, base + asu};
  }
  if (cut) return Opened{};
  const std::string folded = foldedpath(base, asu);
  if (!folded.empty()) {
    if (std::FILE* f = tryopen(base + folded, cut)) return Opened{f, base + folded};
  }
  return Opened{};
}

}  // namespace

Opened openentry(const std::string& written, const std::string& upper, const std::vector<std::string>& dirs) {
  bool cut = false;  // a signal cut an open short: the run is to stop
  Opened opened = trythree("", written, upper, cut);
  if (opened.file != nullptr || cut || withslashes(written).starts_with('/')) return opened;
  for (std::string dir : dirs) {
    if (dir.empty()) continue;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir != "/") dir += '/';
    opened = trythree(dir, written, upper, cut);
    if (opened.file != nullptr || cut) return opened;
  }
  return opened;
}

}  // namespace paldrune
