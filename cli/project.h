// The project file, paldrune.conf: the options of every run started in its
// folder or below, one a line, as they are written on the command line.
#ifndef PALDRUNE_CLI_PROJECT_H
#define PALDRUNE_CLI_PROJECT_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace paldrune {
namespace project {

inline constexpr const char* kName = "paldrune.conf";

// One line of a project file that says something: its number, counted from
// 1 as an editor counts lines, and its words. An option whose argument is
// the next word (-I, --format) is split from it at the first run of blanks,
// its argument being the rest of the line; any other line is one word.
struct Line {
  long number = 0;
  std::vector<std::string> words;
};

// The lines of the text of a project file: a UTF-8 byte order mark at its
// start is no part of it, lines end at LF (a CR before it is dropped),
// blanks and tabs around a line are not part of it, and blank lines and
// lines beginning with '#' say nothing.
std::vector<Line> lines(std::string_view text);

// Where a run started in the folder `start` (an absolute path, '/' between
// components) finds its project file: kName in `start`, or else in each
// folder above it, up to the file system's root or to the first folder that
// holds a `.git` (a project's top, whose own file counts). `exists` tells
// whether a path names anything. The folder of the file found, and in
// `levels` how many above `start` it is; "" when there is none.
std::string find(const std::string& start, const std::function<bool(const std::string&)>& exists, int& levels);

// The folder above the absolute `dir`: "" for a root ("/", "C:/").
std::string above(const std::string& dir);

// How the working directory `workdir` is seen from the project folder
// `folder` (both absolute, '/' between components): "" where they are the
// same, the path below `folder` where it is inside it, or else `workdir`
// itself.
std::string within(const std::string& workdir, const std::string& folder);

// A path given on the command line, relative to the working directory, as
// the run takes it in the project folder: `path` below `base` (within()'s
// answer), an absolute path as it is, and `base` for an empty one.
std::string rebased(const std::string& path, const std::string& base);

// The command line of a run with the project file at `path` (as the run
// names it), of lines `lines`: the file's options first, those of the
// command line's words `args` after them with their paths rebased to `base`
// (within()'s answer), and the checks between options made on them all. A
// file that `args` names replaces the file's main file. A problem in a line
// of the file is told with its place, "PATH:LINE".
CommandLine withproject(const std::string& path, const std::vector<Line>& lines, const std::vector<std::string>& args,
                        const std::string& base);

}  // namespace project
}  // namespace paldrune

#endif
