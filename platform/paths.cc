// Joining a folder and a name, the same way on every system but for which
// bytes separate folders there: one routine for the include search, the
// output files and the folder listings, tested in both styles on any system.
#include <string>
#include <string_view>

#include "platform/system.h"

namespace paldrune {
namespace platform {

namespace {

bool separator(char c, PathStyle style) { return c == '/' || (style == PathStyle::windows && c == '\\'); }

}  // namespace

std::string joinpath(std::string_view folder, std::string_view name, PathStyle style) {
  if (folder.empty()) return std::string(name);
  std::size_t end = folder.size();
  if (separator(folder[end - 1], style)) {
    // The first of the separators that end the folder is the one kept.
    while (end > 1 && separator(folder[end - 2], style)) --end;
    return std::string(folder.substr(0, end)).append(name);
  }
  const bool windows = style == PathStyle::windows;
  const bool drive = windows && folder.size() == 2 && folder[1] == ':' &&
                     ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
  if (drive) return std::string(folder).append(name);  // the drive's working directory
  const char added = windows && folder.find('\\') != std::string_view::npos ? '\\' : '/';
  return std::string(folder).append(1, added).append(name);
}

}  // namespace platform
}  // namespace paldrune
