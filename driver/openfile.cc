#include "driver/openfile.h"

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

std::FILE* tryopen(const std::string& path) {
  if (path.empty()) return nullptr;
  std::error_code error;
  if (fs::is_directory(path, error)) return nullptr;
  return std::fopen(path.c_str(), "rb");
}

// The path of an existing entry whose components equal those of `path` but
// for the case of A-Z, or "" when there is none.
std::string foldedpath(const std::string& path) {
  fs::path found = !path.empty() && path[0] == '/' ? fs::path("/") : fs::path();
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (part == "." || part == "..") {
      found /= part;
      continue;
    }
    std::string best;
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
    found /= best;
  }
  return found.string();
}

}  // namespace

std::FILE* openentry(const std::string& written, const std::string& upper) {
  const std::string asw = withslashes(written);
  if (std::FILE* f = tryopen(asw)) return f;
  const std::string asu = withslashes(upper);
  if (asu != asw) {
    if (std::FILE* f = tryopen(asu)) return f;
  }
  return tryopen(foldedpath(asu));
}

}  // namespace paldrune
