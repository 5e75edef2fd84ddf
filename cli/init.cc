#include "cli/init.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <set>

#include "cli/project.h"
#include "report/complaints.h"
#include "run/openfile.h"
#include "scan/chars.h"

namespace paldrune {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

bool sourcename(const std::string& name) {
  return name.size() > 2 && name[name.size() - 2] == '.' && to_lower(name.back()) == 't';
}

// The file that the checker would open for the include `name` with the
// folders `dirs`: its path, "" when none.
std::string found(const std::string& name, const std::vector<std::string>& dirs, FolderNames& names) {
  return locateentry(name, upper(name), dirs, &names).path;
}

// The folders below the working directory, nearest first and each level in
// byte order, leaving out those whose names begin with '.' (.git and the
// like) and any folder reached again through a link.
class Folders {
 public:
  // Folder `n` of the walk, walking as far as it needs; "" past the last.
  const std::string& at(std::size_t n) {
    while (n >= walked_.size() && !waiting_.empty()) step();
    static const std::string none;
    return n < walked_.size() ? walked_[n] : none;
  }

 private:
  void step() {
    const std::string dir = waiting_.front();
    waiting_.pop_front();
    std::vector<std::string> entries;
    platform::listfolder(dir, entries);
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) {
      if (entry.empty() || entry[0] == '.') continue;
      const std::string path = platform::joinpath(dir, entry);
      platform::PathStatus status;
      if (!platform::lookat(path, status) || !status.directory) continue;
      if (status.id.known && !seen_.insert(status.id).second) continue;
      walked_.push_back(path);
      waiting_.push_back(path);
    }
  }
  std::deque<std::string> waiting_{""};
  std::vector<std::string> walked_;
  std::set<FileId> seen_;
};

}  // namespace

std::vector<std::string> includenames(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::size_t at = 0;
    while (at < line.size() && blank(line[at])) ++at;
    if (at == line.size() || line[at] != '#') continue;
    ++at;
    while (at < line.size() && blank(line[at])) ++at;
    if (line.substr(at, 7) != "include") continue;
    at += 7;
    while (at < line.size() && blank(line[at])) ++at;
    if (at == line.size() || (line[at] != '"' && line[at] != '<')) continue;
    const char close = line[at] == '"' ? '"' : '>';
    const std::size_t stop = line.find(close, at + 1);
    if (stop == std::string_view::npos || stop == at + 1) continue;
    names.emplace_back(line.substr(at + 1, stop - at - 1));
  }
  return names;
}

int initproject(const CommandLine& line, Channel& console, Channel& diagnostics) {
  const std::string target = project::kName;
  platform::PathStatus status;
  // A link counts, even one that leads nowhere: nothing is written through
  // it.
  if (platform::lookat(target, status) || platform::linktarget(target) != target) {
    complaints::initexists(diagnostics, target);
    return 1;
  }
  FolderNames names;
  std::string main;
  if (line.files.size() > 1) {
    diagnostics.put(complaints::commandline("--init takes one main file"));
    return 1;
  }
  if (line.files.size() == 1) {
    main = line.files[0];
    if (found(main, {}, names).empty()) {
      complaints::initnomain(diagnostics, main);
      return 1;
    }
  } else {
    // The .t files here, and those of them that another includes.
    std::vector<std::string> entries;
    platform::listfolder("", entries);
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> sources;
    for (const std::string& entry : entries) {
      if (sourcename(entry) && platform::lookat(entry, status) && !status.directory) sources.push_back(entry);
    }
    if (sources.empty()) {
      complaints::initnosource(diagnostics);
      return 1;
    }
    std::set<FileId> included;
    for (const std::string& source : sources) {
      std::string text;
      if (readwhole(source, text) != 0) continue;
      for (const std::string& name : includenames(text)) {
        const Located at = locateentry(name, upper(name), {}, &names);
        if (!at.path.empty() && at.id.known) included.insert(at.id);
      }
    }
    std::vector<std::string> candidates;
    for (const std::string& source : sources) {
      if (included.count(pathid(source)) == 0) candidates.push_back(source);
    }
    if (candidates.size() != 1) {
      complaints::initcandidates(diagnostics, candidates.empty() ? sources : candidates);
      return 1;
    }
    main = candidates[0];
  }

  // The files of the game, from the main file on, each read once; an
  // include found nowhere without a folder below the working directory
  // gets the first one, nearest first, in which it is found.
  std::vector<std::string> dirs;
  std::vector<std::string> missing;
  Folders folders;
  std::set<FileId> read;
  std::deque<std::string> waiting{found(main, {}, names)};
  while (!waiting.empty()) {
    const std::string path = waiting.front();
    waiting.pop_front();
    const FileId id = pathid(path);
    if (id.known && !read.insert(id).second) continue;
    std::string text;
    if (readwhole(path, text) != 0) continue;
    for (const std::string& name : includenames(text)) {
      std::string at = found(name, dirs, names);
      for (std::size_t n = 0; at.empty(); ++n) {
        const std::string& folder = folders.at(n);
        if (folder.empty()) break;
        at = found(name, {folder}, names);
        if (!at.empty()) dirs.push_back(folder);
      }
      if (at.empty()) {
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
      } else {
        waiting.push_back(at);
      }
    }
  }

  std::string text =
      "# The project file of paldrune: the options of every run started in\n"
      "# this folder or below it, one a line, as on the command line (\"-I lib\",\n"
      "# \"--format=gcc\"); a line that is no option names the main file.\n"
      "# Options given on the command line come after these: a single-valued\n"
      "# one wins (-f json), a repeatable one adds (-I, -D, --ignore, --select,\n"
      "# --library), a file replaces the main file, and --classic undoes --tads.\n"
      "# Written by paldrune --init; paldrune --no-config reads no project file.\n"
      "\n"
      "# The compiler reading: conditionals, #define and the TADS 2 compiler's\n"
      "# rules, and the warnings of handlers that the parser never calls.\n"
      "--tads\n";
  if (!dirs.empty()) {
    text += "\n# Folders searched for included files.\n";
    for (const std::string& dir : dirs) text += "-I " + dir + "\n";
  }
  if (!missing.empty()) {
    text += "\n# Included, but found in no folder here:\n";
    for (const std::string& name : missing) text += "#   " + name + "\n";
  }
  if (!line.written.empty()) {
    text += "\n# Given to paldrune --init.\n";
    for (const std::string& option : line.written) text += option + "\n";
  }
  text +=
      "\n# Other options, for example:\n"
      "# -f gcc\n"
      "# --baseline=paldrune.baseline\n"
      "\n# The main file.\n";
  // A main file that looks like an option stays a file.
  text += (main.size() > 1 && main[0] == '-' ? "--\n" : "") + main + "\n";
  if (const int error = writewhole(target, text); error != 0) {
    complaints::writeerror(diagnostics, target, error);
    return 1;
  }
  complaints::initwritten(console, target, main);
  return 0;
}

}  // namespace paldrune
