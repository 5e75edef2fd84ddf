// The command line of the paldrune command: its options and its FILE.
#ifndef PALDRUNE_CLI_OPTIONS_H
#define PALDRUNE_CLI_OPTIONS_H

#include <string>
#include <string_view>
#include <vector>

#include "run/driver.h"

namespace paldrune {

struct CommandLine {
  enum class Action {
    check,    // check the game of `files` (its count is the run's to judge)
    help,     // print the help text
    version,  // print the version line
    explain,  // print the explanation of the code of `explained`
    codes,    // print every code with its description
    init,     // write a project file for the game in the working directory
    fail,     // print `problem` on standard error and end with status 1
  };
  Action action = Action::check;
  std::vector<std::string> files;  // the words that are no options
  Settings settings;
  std::string problem;  // the lines that say what is wrong with the line
  FindingKind explained = FindingKind::none;
  // The project file that --config names (""), and whether --no-config
  // reads none.
  std::string config;
  bool noconfig = false;
  // Each option of the line as it was written, with its argument after a
  // blank when that was the next word ("-I lib", "--tads"): what --init
  // writes into the project file.
  std::vector<std::string> written;
};

// True when `word` is an option that takes its argument from the next word
// (-I, --format, not -Ilib or --format=gcc).
bool takesvalue(std::string_view word);

// Where the words that an OptionReader reads come from.
struct WordSource {
  // "" for the command line; for a line of a project file its place,
  // "paldrune.conf:3", which begins every complaint about the line.
  std::string place;
  // What a path that the words give becomes (the command line's, when the
  // run works in another folder); nullptr keeps it as it is.
  std::string (*rebase)(const std::string& path, const std::string& base) = nullptr;
  std::string base;
};

// Reads the words of options into a CommandLine, a group at a time: the
// command line is one group, each line of a project file another. Later
// words win over earlier ones for a single-valued option and add to them
// for a repeatable one (-I, -D, --library, --ignore, --select). An option
// that takes an argument takes it as GNU getopt does: the rest of its word
// (-fgcc, --format=gcc), or else the next word of its group, whatever it is
// (-f gcc, --format gcc). "--" ends the options of its group; "-" alone is
// a file. The first --help, --version, --codes or --explain of the command
// line, or the first problem, decides the action and ends the reading.
class OptionReader {
 public:
  explicit OptionReader(CommandLine& line) : line_(line) {}
  // Reads one group; false once the action is decided (line.action).
  bool read(const std::vector<std::string>& words, const WordSource& source = {});
  // Ends the reading with the checks between options, which hold for all
  // the groups read (a -D without --tads anywhere is a problem).
  void finish();

 private:
  CommandLine& line_;
};

// A problem with the command line, as the command prints it: after
// "paldrune: " and `place` ("" none), with the advice to see --help.
CommandLine failing(std::string_view problem, std::string_view place = "");

// Reads the words of a command line after the program name, from the left,
// as one group of an OptionReader, then finishes.
CommandLine readline(const std::vector<std::string>& args);

}  // namespace paldrune

#endif
