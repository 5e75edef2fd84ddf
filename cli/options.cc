/*
 * Turns the words after the program name into a CommandLine in one pass from the left, filling its
 * Settings as options are met and returning at once for help, version or a problem. Checks that
 * join two options wait until the loop has ended, so their order on the line does not matter.
 * Nothing is printed or opened here; main acts on the result.
 */
#include "cli/options.h"

namespace paldrune {

namespace {

constexpr const char* kTryHelp = "Try 'paldrune --help' for more information.\n";

CommandLine failing(std::string first) {
  CommandLine line;
  line.action = CommandLine::Action::fail;
  // main prints this text as it stands, so it carries the program name and both line ends itself.
  line.problem = "paldrune: " + std::move(first) + "\n" + kTryHelp;
  return line;
}

}  // namespace

CommandLine readline(const std::vector<std::string>& args) {
  CommandLine line;
  Settings& s = line.settings;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options || arg.size() < 2 || arg[0] != '-') {
      line.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options = false;
      continue;
    }
    if (arg == "--help" || arg == "--version") {
      // A fresh result drops the files and settings gathered so far. Later words are not looked
      // at, so a mistake in them goes unreported.
      CommandLine done;
      done.action = arg == "--help" ? CommandLine::Action::help : CommandLine::Action::version;
      return done;
    }
    // The argument of an option that takes one: the next word, whatever it is.
    const auto argument = [&](std::string& to) {
      if (i + 1 == args.size()) return false;
      to = args[++i];
      return true;
    };
    std::string format;
    bool hasformat = false;
    if (arg == "-q" || arg == "--quiet") {
      s.quiet = true;
    } else if (arg == "-f") {
      if (!argument(format)) return failing("option '-f' needs an argument");
      hasformat = true;
    } else if (arg.rfind("--format=", 0) == 0) {
      format = arg.substr(9);
      hasformat = true;
    } else if (arg == "-o") {
      if (!argument(s.outdir)) return failing("option '-o' needs an argument");
    } else if (arg == "-I") {
      std::string dir;
      if (!argument(dir)) return failing("option '-I' needs an argument");
      s.includes.push_back(dir);
    } else if (arg.rfind("-I", 0) == 0) {
      s.includes.push_back(arg.substr(2));
    } else if (arg == "--baseline" || arg == "--write-baseline") {
      std::string& file = arg == "--baseline" ? s.baseline : s.writebaseline;
      // An empty name is refused because the checks after the loop read an empty string as the
      // option not being given.
      if (!argument(file) || file.empty()) return failing("option '" + arg + "' needs an argument");
    } else if (arg.rfind("--baseline=", 0) == 0 || arg.rfind("--write-baseline=", 0) == 0) {
      // The first '=' ends the option's name, so --baseline=a=b names the file a=b.
      const std::size_t equals = arg.find('=');
      // Index 2 is the first letter after the dashes: 'b' in --baseline=, 'w' in
      // --write-baseline=.
      std::string& file = arg[2] == 'b' ? s.baseline : s.writebaseline;
      file = arg.substr(equals + 1);
      if (file.empty()) return failing("option '" + arg.substr(0, equals) + "' needs an argument");
    } else if (arg == "--tads") {
      s.compiler = true;
    } else if (arg == "-D" || arg.rfind("-D", 0) == 0) {
      std::string define = arg.substr(2);
      if (arg == "-D" && !argument(define)) return failing("option '-D' needs an argument");
      // A value after '=' is not used: macros are not expanded.
      s.defines.push_back(define.substr(0, define.find('=')));
    } else {
      return failing("unknown option '" + arg + "'");
    }
    // hasformat tells --format= with nothing after it, which is refused as an unknown format, from
    // a word that sets no format. A later format replaces an earlier one.
    if (hasformat) {
      if (format == "classic") {
        s.format = Style::classic;
      } else if (format == "gcc") {
        s.format = Style::gcc;
      } else if (format == "json") {
        s.format = Style::json;
      } else if (format == "sarif") {
        s.format = Style::sarif;
      } else {
        return failing("unknown format '" + format + "'");
      }
    }
  }
  // Names can be defined only for the reading that obeys conditionals,
  // wherever on the line that reading is asked for.
  if (!s.defines.empty() && !s.compiler) return failing("-D needs --tads");
  // Known findings are kept out of the editor and machine formats alone.
  if (s.format == Style::classic) {
    if (!s.baseline.empty()) return failing("--baseline needs --format gcc, json or sarif");
    if (!s.writebaseline.empty()) return failing("--write-baseline needs --format gcc, json or sarif");
  }
  return line;
}

}  // namespace paldrune
