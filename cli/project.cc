/*
 * Finds a run's project file, cuts its text into words and merges them with the command line's
 * words into one CommandLine. find() climbs from the start folder through above() until that
 * returns "". What lines() yields goes to withproject(), which feeds it and then the arguments to
 * one OptionReader, so that the arguments win for single-valued options. Relative paths among the
 * arguments pass through rebased(), with the base that within() works out.
 */
#include "cli/project.h"

#include "cli/options.h"
#include "platform/system.h"

namespace paldrune {
namespace project {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (blank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (blank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<Line> lines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Line> out;
  long number = 0;
  // After a line "--", as after the word on a command line, every line
  // names a file.
  bool options = true;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    Line kept;
    kept.number = number;
    std::size_t gap = 0;
    while (gap < line.size() && !blank(line[gap])) ++gap;
    // The line is already trimmed, so a blank at `gap` means that an argument follows: "-I my lib"
    // becomes "-I" and "my lib", while a bare "-I" stays one word.
    if (options && gap < line.size() && takesvalue(line.substr(0, gap))) {
      kept.words.emplace_back(line.substr(0, gap));
      kept.words.emplace_back(trimmed(line.substr(gap)));
    } else {
      kept.words.emplace_back(line);
      if (options && line == "--") options = false;
    }
    out.push_back(std::move(kept));
  }
  return out;
}

std::string above(const std::string& dir) {
  const std::size_t slash = dir.find_last_of('/');
  // A root ends in its only slash, so "/" and "C:/" give "", which ends the climb in find().
  if (slash == std::string::npos || slash + 1 == dir.size()) return "";
  if (slash == 0) return "/";
  // A drive's root keeps its slash: "C:/" is the folder, "C:" another.
  if (slash == 2 && dir[1] == ':') return dir.substr(0, 3);
  return dir.substr(0, slash);
}

std::string find(const std::string& start, const std::function<bool(const std::string&)>& exists, int& levels) {
  levels = 0;
  for (std::string dir = start; !dir.empty(); dir = above(dir), ++levels) {
    if (exists(platform::joinpath(dir, kName, platform::PathStyle::posix))) return dir;
    if (exists(platform::joinpath(dir, ".git", platform::PathStyle::posix))) break;
  }
  // The climb may have counted folders before it stopped without a file.
  levels = 0;
  return "";
}

std::string within(const std::string& workdir, const std::string& folder) {
  if (workdir == folder) return "";
  const bool slashed = !folder.empty() && folder.back() == '/';
  // The prefix must end at a slash, or "/a/bc" would count as inside "/a/b". A folder such as "/"
  // brings its own slash, so none is skipped after it: "/a" gives "a".
  if (workdir.size() > folder.size() && workdir.compare(0, folder.size(), folder) == 0 &&
      (slashed || workdir[folder.size()] == '/')) {
    return workdir.substr(folder.size() + (slashed ? 0 : 1));
  }
  return workdir;
}

std::string rebased(const std::string& path, const std::string& base) {
  if (base.empty() || platform::absolute(path)) return path;
  if (path.empty()) return base;
  return platform::joinpath(base, path);
}

CommandLine withproject(const std::string& path, const std::vector<Line>& lines, const std::vector<std::string>& args,
                        const std::string& base) {
  CommandLine line;
  OptionReader reader(line);
  // After a line "--", each line is a file's name, whatever it begins with.
  bool options = true;
  for (const Line& given : lines) {
    if (!options) {
      line.files.push_back(given.words.front());
      continue;
    }
    if (!reader.read(given.words, WordSource{path + ":" + std::to_string(given.number), nullptr, ""})) return line;
    options = given.words.size() != 1 || given.words.front() != "--";
  }
  // The project file's main file is set aside so that one in `args` replaces it instead of joining
  // it; it returns only when `args` names none.
  std::vector<std::string> files = std::move(line.files);
  line.files.clear();
  if (!reader.read(args, WordSource{"", rebased, base})) return line;
  if (line.files.empty()) line.files = std::move(files);
  reader.finish();
  return line;
}

}  // namespace project
}  // namespace paldrune
