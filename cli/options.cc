#include "cli/options.h"

#include <climits>
#include <string_view>

#include "report/complaints.h"
#include "report/kinds.h"

namespace paldrune {

namespace {


// The options that take an argument, by their short letter and their long
// name (either may be missing). As with GNU getopt, the argument is the rest
// of the word after a short letter (-fgcc) or after "--NAME=", or else the
// next word, whatever it is (-f gcc, --format gcc).
enum class Valued { format, outdir, include, define, baseline, writebaseline, maxwarnings, library, ignore, select, verb, jobs, config };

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
    {0, "verb", Valued::verb},                 {'j', "jobs", Valued::jobs},
    {0, "config", Valued::config},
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

// The count that `value` writes in decimal digits alone; -1 for an empty
// value, any other byte, or a count too great for a long.
long decimalcount(const std::string& value) {
  if (value.empty()) return -1;
  long count = 0;
  for (const char c : value) {
    if (c < '0' || c > '9' || count > (LONG_MAX - 9) / 10) return -1;
    count = count * 10 + (c - '0');
  }
  return count;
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
    case Valued::jobs: {
      // A count of threads, 1 or more.
      const long count = decimalcount(value);
      if (count < 1) return complaints::notjobs(spelt, value);
      s.jobs = count;
      break;
    }
    case Valued::config:
      // Where the options come from: the line's, not the run's settings.
      break;
    case Valued::maxwarnings: {
      // A count in decimal digits alone, as eslint takes it.
      const long count = decimalcount(value);
      if (count < 0) return complaints::notcount(spelt, value);
      s.maxwarnings = count;
      break;
    }
  }
  return "";
}

}  // namespace

bool takesvalue(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  if (word[1] != '-') return word.size() == 2 && shortoption(word[1]) != nullptr;
  return word.find('=') == std::string_view::npos &&
         (longoption(word.substr(2)) != nullptr || word == "--explain");
}

CommandLine failing(std::string_view problem, std::string_view place) {
  CommandLine line;
  line.action = CommandLine::Action::fail;
  if (place.empty()) {
    line.problem = complaints::commandline(problem);
  } else {
    line.problem = complaints::commandline(std::string(place).append(": ").append(problem));
  }
  return line;
}

bool OptionReader::read(const std::vector<std::string>& words, const WordSource& source) {
  CommandLine& line = line_;
  Settings& s = line.settings;
  const bool project = !source.place.empty();
  // A path as the run takes it: the command line's are rebased where the
  // run works in the project file's folder.
  const auto path = [&source](const std::string& given) {
    return source.rebase != nullptr ? source.rebase(given, source.base) : given;
  };
  const auto fail = [&line, &source](std::string_view problem) {
    line = failing(problem, source.place);
    return false;
  };
  bool options = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& arg = words[i];
    if (!options || arg.size() < 2 || arg[0] != '-') {
      // "-" is standard input, wherever the run works.
      line.files.push_back(arg == "-" ? arg : path(arg));
      continue;
    }
    if (arg == "--") {
      options = false;
      continue;
    }
    // What a run is asked to do, and where its options come from, is the
    // command line's to say.
    const auto named = [&arg](std::string_view name) {
      return arg.compare(0, name.size(), name) == 0 && (arg.size() == name.size() || arg[name.size()] == '=');
    };
    const bool commandonly = arg == "--help" || arg == "--version" || arg == "--codes" || arg == "--init" ||
                             arg == "--no-config" || arg == "--verbs" || named("--explain") || named("--config") ||
                             named("--verb");
    if (project && commandonly) {
      return fail(complaints::commandonly(arg.substr(0, arg.find('='))));
    }
    if (arg == "--help" || arg == "--version" || arg == "--codes") {
      CommandLine done;
      done.action = arg == "--help"      ? CommandLine::Action::help
                    : arg == "--version" ? CommandLine::Action::version
                                         : CommandLine::Action::codes;
      line = done;
      return false;
    }
    if (named("--explain")) {
      // The code: after '=', or the next word.
      constexpr std::string_view kExplain = "--explain";
      std::string code;
      if (arg.size() > kExplain.size()) {
        code = arg.substr(kExplain.size() + 1);
      } else if (i + 1 < words.size()) {
        code = words[i + 1];
      } else {
        return fail(complaints::needsargument("--explain"));
      }
      CommandLine done;
      done.explained = kindofcode(code);
      if (done.explained == FindingKind::none) return fail(complaints::unknowncode("--explain", code));
      done.action = CommandLine::Action::explain;
      line = done;
      return false;
    }
    if (arg == "--init") {
      line.action = CommandLine::Action::init;
      continue;
    }
    if (arg == "--no-config") {
      line.noconfig = true;
      continue;
    }
    if (arg == "--verbs") {
      if (s.mode == Settings::Mode::check) s.mode = Settings::Mode::verbs;
      continue;
    }
    if (arg == "-q" || arg == "--quiet") {
      s.quiet = true;
    } else if (arg == "--tads") {
      s.compiler = true;
    } else if (arg == "--classic") {
      s.compiler = false;
    } else if (arg == "--all-files") {
      s.allfiles = true;
    } else {
      // An option that takes an argument, and its argument when it is in
      // the same word.
      const bool islong = arg[1] == '-';
      const std::size_t equals = islong ? arg.find('=') : std::string::npos;
      const std::string spelt = islong ? arg.substr(0, equals) : arg.substr(0, 2);
      std::string value;
      const bool attached = islong ? equals != std::string::npos : arg.size() > 2;
      const ValuedOption* option = islong ? longoption(std::string_view(spelt).substr(2)) : shortoption(arg[1]);
      if (option == nullptr) return fail(complaints::unknownoption(arg));
      std::string written = arg;
      if (attached) {
        value = arg.substr(islong ? equals + 1 : 2);
      } else if (i + 1 < words.size()) {
        value = words[++i];
        written.append(" ").append(value);
      } else {
        return fail(complaints::needsargument(spelt));
      }
      if (option->what == Valued::config) {
        if (value.empty()) return fail(complaints::needsargument(spelt));
        line.config = value;
        continue;
      }
      // Paths are the run's; a library is a path only when it names
      // folders.
      const bool ispath = option->what == Valued::outdir || option->what == Valued::include ||
                          option->what == Valued::baseline || option->what == Valued::writebaseline ||
                          (option->what == Valued::library && !value.empty() && value.back() == '/');
      const std::string problem = apply(option->what, ispath && !value.empty() ? path(value) : value, spelt, s);
      if (!problem.empty()) return fail(problem);
      if (option->what != Valued::verb) line.written.push_back(written);
      continue;
    }
    line.written.push_back(arg);
  }
  return true;
}

void OptionReader::finish() {
  if (line_.action == CommandLine::Action::fail) return;
  const Settings& s = line_.settings;
  const auto fail = [this](std::string_view problem) { line_ = failing(problem); };
  // Names can be defined only for the reading that obeys conditionals,
  // wherever on the line that reading is asked for.
  if (!s.defines.empty() && !s.compiler) return fail(complaints::needs("-D", "--tads"));
  // Library files are those of the compiler reading's warnings.
  if (!s.libraries.empty() && !s.compiler) return fail(complaints::needs("--library", "--tads"));
  if (s.allfiles && !s.compiler) return fail(complaints::needs("--all-files", "--tads"));
  // The verb index is no check: it has no SARIF log. What judges a check's
  // findings has nothing to judge there, and is left unused (a project file
  // may well give it).
  if (s.mode != Settings::Mode::check) {
    if (s.format != Style::sarif) return;
    return fail(complaints::notwith("--format sarif", s.mode == Settings::Mode::verb ? "--verb" : "--verbs"));
  }
  // Known findings are kept out of the editor and machine formats alone.
  if (s.format == Style::classic) {
    if (!s.baseline.empty()) return fail(complaints::needsformat("--baseline"));
    if (!s.writebaseline.empty()) return fail(complaints::needsformat("--write-baseline"));
    if (!s.ignore.empty()) return fail(complaints::needsformat("--ignore"));
    if (!s.select.empty()) return fail(complaints::needsformat("--select"));
    // Warnings are listed on the compiler reading's console, and on the
    // classic reading's only as hints.
    if (s.maxwarnings >= 0 && !s.compiler) {
      return fail(complaints::needs("--max-warnings", "--tads or --format gcc, json or sarif"));
    }
  }
}

CommandLine readline(const std::vector<std::string>& args) {
  CommandLine line;
  OptionReader reader(line);
  if (reader.read(args)) reader.finish();
  return line;
}

}  // namespace paldrune
