#include "cli/options.h"

#include <climits>
#include <string_view>

#include "report/complaints.h"
#include "report/kinds.h"

namespace paldrune {

namespace {

CommandLine failing(std::string_view problem) {
  CommandLine line;
  line.action = CommandLine::Action::fail;
  line.problem = complaints::commandline(problem);
  return line;
}

// The options that take an argument, by their short letter and their long
// name (either may be missing). As with GNU getopt, the argument is the rest
// of the word after a short letter (-fgcc) or after "--NAME=", or else the
// next word, whatever it is (-f gcc, --format gcc).
enum class Valued { format, outdir, include, define, baseline, writebaseline, maxwarnings, library, ignore, select, verb };

struct ValuedOption {
  char letter;       // 0 when it has no short form
  const char* name;  // "" when it has no long form
  Valued what;
};

constexpr ValuedOption kValued[] = {
    {'f', "format", Valued::format},           {'o', "", Valued::outdir},
    {'I', "", Valued::include},                {'D', "", Valued::define},
    {0, "baseline", Valued::baseline},         {0, "write-baseline", Valued::writebaseline},
    {0, "max-warnings", Valued::maxwarnings},   {0, "library", Valued::library},
    {0, "ignore", Valued::ignore},              {0, "select", Valued::select},
    {0, "verb", Valued::verb},
};

const ValuedOption* shortoption(char letter) {
  for (const ValuedOption& option : kValued) {
    if (option.letter == letter) return &option;
  }
  return nullptr;
}

const ValuedOption* longoption(std::string_view name) {
  for (const ValuedOption& option : kValued) {
    if (*option.name != '\0' && name == option.name) return &option;
  }
  return nullptr;
}

// Sets what the option `what` sets to `value`: "" when it can, or else the
// first line of the problem. `spelt` is the option as the line gave it
// ("-f", "--baseline"), for a complaint.
std::string apply(Valued what, const std::string& value, const std::string& spelt, Settings& s) {
  switch (what) {
    case Valued::format:
      if (value == "classic") {
        s.format = Style::classic;
      } else if (value == "gcc") {
        s.format = Style::gcc;
      } else if (value == "json") {
        s.format = Style::json;
      } else if (value == "sarif") {
        s.format = Style::sarif;
      } else {
        return complaints::unknownformat(value);
      }
      break;
    case Valued::outdir:
      s.outdir = value;
      break;
    case Valued::include:
      s.includes.push_back(value);
      break;
    case Valued::define:
      // A value after '=' is used only by the reading of objects, where it
      // is one identifier.
      s.defines.push_back(value.substr(0, value.find('=')));
      if (value.find('=') != std::string::npos) s.macros.push_back(value);
      break;
    case Valued::library:
      if (value.empty()) return complaints::needsargument(spelt);
      s.libraries.push_back(value);
      break;
    case Valued::ignore:
    case Valued::select: {
      // Codes, separated by commas.
      std::vector<FindingKind>& kinds = what == Valued::ignore ? s.ignore : s.select;
      for (std::size_t from = 0;;) {
        const std::size_t comma = value.find(',', from);
        const std::string code = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const FindingKind kind = kindofcode(code);
        if (kind == FindingKind::none) return complaints::unknowncode(spelt, code);
        kinds.push_back(kind);
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      break;
    }
    case Valued::baseline:
    case Valued::writebaseline:
      if (value.empty()) return complaints::needsargument(spelt);
      (what == Valued::baseline ? s.baseline : s.writebaseline) = value;
      break;
    case Valued::verb:
      // The verbs of one word, wherever --verbs stands on the line.
      if (value.empty()) return complaints::needsargument(spelt);
      s.mode = Settings::Mode::verb;
      s.verbword = value;
      break;
    case Valued::maxwarnings: {
      // A count in decimal digits alone, as eslint takes it; one too great
      // for a long is refused as well.
      long count = 0;
      for (const char c : value) {
        if (c < '0' || c > '9' || count > (LONG_MAX - 9) / 10) return complaints::notcount(spelt, value);
        count = count * 10 + (c - '0');
      }
      if (value.empty()) return complaints::notcount(spelt, value);
      s.maxwarnings = count;
      break;
    }
  }
  return "";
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
    if (arg == "--help" || arg == "--version" || arg == "--codes") {
      CommandLine done;
      done.action = arg == "--help"      ? CommandLine::Action::help
                    : arg == "--version" ? CommandLine::Action::version
                                         : CommandLine::Action::codes;
      return done;
    }
    if (arg == "--explain" || arg.rfind("--explain=", 0) == 0) {
      // The code: after '=', or the next word.
      std::string code;
      if (arg.size() > std::string("--explain").size()) {
        code = arg.substr(std::string("--explain=").size());
      } else if (i + 1 < args.size()) {
        code = args[i + 1];
      } else {
        return failing(complaints::needsargument("--explain"));
      }
      CommandLine done;
      done.explained = kindofcode(code);
      if (done.explained == FindingKind::none) return failing(complaints::unknowncode("--explain", code));
      done.action = CommandLine::Action::explain;
      return done;
    }
    if (arg == "-q" || arg == "--quiet") {
      s.quiet = true;
      continue;
    }
    if (arg == "--tads") {
      s.compiler = true;
      continue;
    }
    if (arg == "--all-files") {
      s.allfiles = true;
      continue;
    }
    if (arg == "--verbs") {
      if (s.mode == Settings::Mode::check) s.mode = Settings::Mode::verbs;
      continue;
    }
    // An option that takes an argument, and its argument when it is in the
    // same word.
    const bool islong = arg[1] == '-';
    const std::size_t equals = islong ? arg.find('=') : std::string::npos;
    const std::string spelt = islong ? arg.substr(0, equals) : arg.substr(0, 2);
    const ValuedOption* option = islong ? longoption(std::string_view(spelt).substr(2)) : shortoption(arg[1]);
    if (option == nullptr) return failing(complaints::unknownoption(arg));
    std::string value;
    if (islong ? equals != std::string::npos : arg.size() > 2) {
      value = arg.substr(islong ? equals + 1 : 2);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return failing(complaints::needsargument(spelt));
    }
    const std::string problem = apply(option->what, value, spelt, s);
    if (!problem.empty()) return failing(problem);
  }
  // Names can be defined only for the reading that obeys conditionals,
  // wherever on the line that reading is asked for.
  if (!s.defines.empty() && !s.compiler) return failing(complaints::needs("-D", "--tads"));
  // Library files are those of the compiler reading's warnings.
  if (!s.libraries.empty() && !s.compiler) return failing(complaints::needs("--library", "--tads"));
  if (s.allfiles && !s.compiler) return failing(complaints::needs("--all-files", "--tads"));
  // The verb index is no check: it has no SARIF log, and what judges a
  // check's findings has nothing to judge there.
  if (s.mode != Settings::Mode::check) {
    const std::string_view index = s.mode == Settings::Mode::verb ? "--verb" : "--verbs";
    if (s.format == Style::sarif) return failing(complaints::notwith("--format sarif", index));
    if (!s.baseline.empty()) return failing(complaints::notwith("--baseline", index));
    if (!s.writebaseline.empty()) return failing(complaints::notwith("--write-baseline", index));
    if (!s.ignore.empty()) return failing(complaints::notwith("--ignore", index));
    if (!s.select.empty()) return failing(complaints::notwith("--select", index));
    if (s.maxwarnings >= 0) return failing(complaints::notwith("--max-warnings", index));
  }
  // Known findings are kept out of the editor and machine formats alone.
  if (s.format == Style::classic) {
    if (!s.baseline.empty()) return failing(complaints::needsformat("--baseline"));
    if (!s.writebaseline.empty()) return failing(complaints::needsformat("--write-baseline"));
    if (!s.ignore.empty()) return failing(complaints::needsformat("--ignore"));
    if (!s.select.empty()) return failing(complaints::needsformat("--select"));
    // Warnings are listed on the compiler reading's console, and on the
    // classic reading's only as hints.
    if (s.maxwarnings >= 0 && !s.compiler) {
      return failing(complaints::needs("--max-warnings", "--tads or --format gcc, json or sarif"));
    }
  }
  return line;
}

}  // namespace paldrune
