// The command line of the paldrune command: its options and its FILE.
#ifndef PALDRUNE_CLI_OPTIONS_H
#define PALDRUNE_CLI_OPTIONS_H

#include <string>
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
    fail,     // print `problem` on standard error and end with status 1
  };
  Action action = Action::check;
  std::vector<std::string> files;  // the words that are no options
  Settings settings;
  std::string problem;  // the lines that say what is wrong with the line
  FindingKind explained = FindingKind::none;
};

// Reads the words of a command line after the program name, from the left:
// the first --help or --version, or the first unknown option, missing
// argument or unknown format before it, decides. "--" ends the options; "-"
// alone is a file. An option that takes an argument takes it as GNU getopt
// does: the rest of its word (-fgcc, --format=gcc), or else the next word,
// whatever it is (-f gcc, --format gcc). A -D without --tads anywhere on the
// line is a problem after all that.
CommandLine readline(const std::vector<std::string>& args);

}  // namespace paldrune

#endif
