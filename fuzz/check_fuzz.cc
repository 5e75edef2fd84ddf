// libFuzzer target: one whole check of a game, in-process, per input.
//
// The input is a small disk: a main file and up to two more files, which the
// main file may include by the names given here.
//
//   <bytes of game.t>
//   \n@@@ NAME\n<bytes of the file NAME>
//   \n@@@ NAME\n<bytes of the file NAME>
//
// The main file is always written as "game.t" and checked with the argument
// "game.t". A NAME may hold subfolders ("lib/std.t"); a NAME that ends in '/'
// makes an empty folder instead of a file. A NAME that is empty, absolute,
// holds a NUL, an empty, "." or ".." component, or is too long, becomes
// "inc1.t" or "inc2.t". A third "@@@" line is ordinary text of the last file.
//
// The files are written afresh for every input in a private scratch folder,
// the working directory of the whole fuzzing process. Every run must end with
// a known exit status, consistent console text, DOS line ends in both output
// files, and no file left open. Where the build has both scanning engines,
// each input is checked with each of them, and the two must hand on the same
// events for the main file and give the same outputs; the first difference
// stops the fuzzer.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "report/channel.h"
#include "run/driver.h"
#include "scan/linereader.h"
#include "scan/scanner.h"
#include "tests/models.h"
#include "tests/recorder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "\n@@@ ";
constexpr std::size_t kMaxIncludes = 2;
constexpr std::size_t kMaxComponent = 64;
constexpr std::size_t kMaxComponents = 3;
constexpr std::size_t kMaxQuotes = 200;        // quotes in the whole input
constexpr std::size_t kMaxEntryQuotes = 3000;  // file-table entries times quotes

// The file descriptors open in this process, but for the one that lists them.
std::vector<int> open_fds() {
  std::vector<int> fds;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return fds;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd != dirfd(dir)) fds.push_back(fd);
  }
  closedir(dir);
  std::sort(fds.begin(), fds.end());
  return fds;
}

std::string scratch_dir;

// Removes the scratch folder when the fuzzer ends normally; after a crash it
// stays, holding the files of the failing input.
void remove_scratch() {
  std::error_code error;
  fs::remove_all(scratch_dir, error);
}

// Makes and enters the scratch folder; once per process.
void enter_scratch() {
  if (!scratch_dir.empty()) return;
  scratch_dir = (fs::temp_directory_path() / "paldrune-fuzz-XXXXXX").string();
  if (mkdtemp(scratch_dir.data()) == nullptr || chdir(scratch_dir.c_str()) != 0) {
    std::perror("paldrune fuzz: scratch folder");
    std::abort();
  }
  std::atexit(remove_scratch);
}

// Empties the working directory.
void clear_scratch() {
  std::error_code error;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  for (const fs::path& entry : entries) fs::remove_all(entry, error);
}

// True when `name` is a relative path of a few short, proper components.
bool usable_name(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.back() == '/') name.remove_suffix(1);
  std::size_t components = 0;
  for (std::size_t start = 0; start <= name.size();) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.size() > kMaxComponent ||
        part.find('\0') != std::string_view::npos || ++components > kMaxComponents) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

struct DiskFile {
  std::string name;
  std::string_view bytes;
};

// Splits the input into the main file and the named files.
std::vector<DiskFile> split(std::string_view input) {
  std::vector<DiskFile> files;
  std::size_t at = input.find(kMarker);
  files.push_back({"game.t", input.substr(0, at)});
  while (at != std::string_view::npos && files.size() <= kMaxIncludes) {
    const std::size_t name_start = at + kMarker.size();
    std::size_t name_end = input.find('\n', name_start);
    if (name_end == std::string_view::npos) name_end = input.size();
    const std::string_view name = input.substr(name_start, name_end - name_start);
    const std::size_t body = name_end < input.size() ? name_end + 1 : name_end;
    at = files.size() < kMaxIncludes ? input.find(kMarker, body) : std::string_view::npos;
    const std::string fallback = "inc" + std::to_string(files.size()) + ".t";
    files.push_back({usable_name(name) ? std::string(name) : fallback, input.substr(body, at - body)});
  }
  return files;
}

// Writes the files; a file whose folder cannot be made is left out.
void write_disk(const std::vector<DiskFile>& files) {
  for (const DiskFile& file : files) {
    std::error_code error;
    const fs::path path(file.name);
    if (file.name.back() == '/') {
      fs::create_directories(path, error);
      continue;
    }
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  }
}

// The source text as the checker's directive test sees it: carriage returns
// dropped, letters in lower case.
std::string folded(std::string_view input) {
  std::string text;
  for (const char c : input) {
    if (c != '\r') text += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return text;
}

std::size_t count(std::string_view text, std::string_view word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// True when a source could name a file outside the scratch folder: a path
// separator where an include name begins (after "include" and any blanks, '<'
// and double quotes), or a ".." component. Such a name could reach an endless
// or blocking device file, which would hang any reader and says nothing about
// the checker.
bool may_leave_scratch(std::string_view text) {
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  for (std::size_t at = text.find("include"); at != std::string_view::npos; at = text.find("include", at + 1)) {
    std::size_t name = at + 7;
    while (name < text.size() && (text[name] == ' ' || text[name] == '<' || text[name] == '"')) ++name;
    if (name < text.size() && separator(text[name])) return true;
  }
  for (std::size_t at = text.find(".."); at != std::string_view::npos; at = text.find("..", at + 1)) {
    if (at + 2 < text.size() && separator(text[at + 2])) return true;
  }
  return false;
}

// The most file-table entries that `directives` include texts can make. An
// entry is reached through a chain of directives from entry 0 whose names are
// all different (a repeated name is a loop), so it stands for a sequence of
// different directive texts; never more than the checker's cap of 1000.
std::size_t entry_bound(std::size_t directives) {
  std::size_t entries = 1;
  std::size_t chains = 1;
  for (std::size_t d = 1; d <= directives && entries < 1000; ++d) {
    chains *= directives - d + 1;
    entries += chains;
  }
  return std::min<std::size_t>(entries, 1000);
}

// True when a run could write more than a few megabytes. The checker reports
// every pair of equal verb names and every earlier verb that shares an action
// name, so output grows with the square of the quoted words, and a file that
// is read for many entries multiplies its words; the whole cost is correct
// behaviour, so such inputs only slow the search down.
bool may_be_huge(std::string_view text) {
  const std::size_t quotes = count(text, "'");
  return quotes > kMaxQuotes || entry_bound(count(text, "include")) * quotes > kMaxEntryQuotes;
}

std::string slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "paldrune fuzz: %s\n", what);
  std::abort();
}

bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Every line feed of a DOS text file follows a carriage return, and no
// carriage return stands alone: input carriage returns never reach output.
bool dos_text(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

// The outcome of one run must be one the checker can give.
// The console without the warnings line that the compiler reading's
// statistics end with when it warned ("   Total Warnings      = N.", after the
// errors line and before the statistics' blank line).
std::string without_warnings(const std::string& console) {
  constexpr std::string_view kWarnings = "\n   Total Warnings      = ";
  const std::size_t at = console.rfind(kWarnings);
  if (at == std::string::npos) return console;
  std::size_t i = at + kWarnings.size();
  const std::size_t digits = i;
  while (i < console.size() && console[i] >= '0' && console[i] <= '9') ++i;
  if (i == digits || console.compare(i, std::string::npos, ".\n\n") != 0) return console;
  return console.substr(0, at + 1) + "\n";
}

void check_outcome(int status, const std::string& shown) {
  if (shown.find('\r') != std::string::npos) fail("carriage return on the console");
  const std::string console = without_warnings(shown);
  if (status == 0 || status == 2) {
    if (!ends_with(console, status == 0 ? "   Total Errors found  = 0.\n\n" : ".\n\n") ||
        (status == 2 && ends_with(console, "   Total Errors found  = 0.\n\n")) ||
        console.find("\nVerifications complete. Closing all files.\n\n") == std::string::npos) {
      fail("normal end without its statistics");
    }
  } else if (status == 1) {
    if (console.find("ERROR-EXIT, code = ") == std::string::npos &&
        console.find("Couldn't open ") == std::string::npos &&
        console.find("Couldn't write to ") == std::string::npos) {
      fail("exit status 1 without a reason on the console");
    }
  } else {
    fail("unknown exit status");
  }
  for (const char* file : {"PALDRUNE.LST", "PALDRUNE.ERR"}) {
    std::error_code error;
    if (fs::is_regular_file(file, error) && !dos_text(slurp(file))) fail("output file is not DOS text");
  }
}

// The number that ends `text` after its last blank, or -1 when it is none.
long last_number(std::string_view text) {
  const std::size_t blank = text.rfind(' ');
  const std::string_view digits = blank == std::string_view::npos ? text : text.substr(blank + 1);
  if (digits.empty() || digits.size() > 9) return -1;
  long n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The status a run with findings as gcc lines must end with, given the
// classic run's status and the gcc console: the same, but that errors make
// it 2 only when one of them is not known (marked by a suppression comment);
// a run whose every error is known ends with 0. The closing line counts
// them: "paldrune: ..., E errors", ", K known" when some are known (errors
// and warnings together) and ", W warnings" when there are any. Warnings
// never change the status, so where K could hold known warnings as well
// as errors either status may be right: kEither.
constexpr int kEither = -1;
int gcc_status(int classic, const std::string& console) {
  if (classic != 2) return classic;
  std::string_view line(console);
  if (!ends_with(line, "\n")) fail("a gcc run with errors has no closing line");
  line.remove_suffix(1);
  if (const std::size_t lf = line.rfind('\n'); lf != std::string_view::npos) line.remove_prefix(lf + 1);
  if (line.rfind("paldrune: ", 0) != 0) fail("a gcc run with errors has no closing line");
  // The last count, "N WORD", taken off the end of the line.
  const auto lastcount = [&line](std::string_view word) {
    if (!ends_with(line, word)) return -1L;
    line.remove_suffix(word.size());
    const long n = last_number(line);
    const std::size_t comma = line.rfind(", ");
    if (n < 0 || comma == std::string_view::npos) fail("the closing gcc line has a count without its number");
    line = line.substr(0, comma);
    return n;
  };
  const long warnings = std::max(lastcount(" warnings"), 0L);
  const long known = std::max(lastcount(" known"), 0L);
  if (!ends_with(line, " errors")) fail("the closing gcc line has no count of errors");
  line.remove_suffix(std::string_view(" errors").size());
  const long errors = last_number(line);
  if (errors <= 0 || known > errors + warnings) fail("the closing gcc line counts its errors wrong");
  if (errors > known) return 2;
  return known - warnings >= errors ? 0 : kEither;
}

// The folder the fuzzer was started in, before entering the scratch folder.
std::string start_dir;
// The rewritten arguments; a deque keeps each text in place as it grows.
std::deque<std::string> kept_args;

// Keeps `text` for the life of the process and returns its bytes.
char* keep(std::string text) { return kept_args.emplace_back(std::move(text)).data(); }

// `path` made absolute against the start folder.
std::string absolute(const char* path) {
  if (path[0] == '/' || path[0] == '\0') return path;
  return start_dir + "/" + path;
}

// True for a fuzzer flag whose value is a path.
bool names_path(std::string_view flag) {
  for (const std::string_view word : {"path", "prefix", "dict", "dir", "file"}) {
    if (flag.find(word) != std::string_view::npos) return true;
  }
  return false;
}

// The checker's line reader must deliver the same pieces for the main file
// as it stands on the disk (a later part may have written it again).
void check_reader() {
  const std::string bytes = slurp("game.t");
  std::FILE* file = std::fopen("game.t", "rb");
  if (file == nullptr) fail("cannot read game.t back");
  // In pieces of both readings' lengths.
  for (const std::size_t length : {paldrune::kClassic.piece, paldrune::kCompiler.piece}) {
    std::rewind(file);
    std::vector<std::string> pieces;
    {
      const auto reader = std::make_unique<paldrune::LineReader>(file);
      reader->setpiece(length);
      std::vector<char> line(length + 1);
      while (reader->read(line.data())) pieces.emplace_back(line.data());
    }
    if (pieces != paldrune::dospieces(bytes, length)) fail("line reader pieces differ from DOS text reading");
  }
  std::fclose(file);
}

// The other engine than the default, when the build has it; else the default.
paldrune::Engine other_engine() {
  const paldrune::Engine other =
      paldrune::kDefaultEngine == paldrune::Engine::portable ? paldrune::Engine::blockmaps : paldrune::Engine::portable;
  return paldrune::hasengine(other) ? other : paldrune::kDefaultEngine;
}

struct Outcome {
  int status = -1;
  std::string console, list, errors;
  bool operator==(const Outcome&) const = default;
};

// One whole check of game.t in the scratch folder with `engine`, judged; with
// findings as lines when `style` is gcc; in the compiler reading when
// `compiler` is set.
Outcome check_with(paldrune::Engine engine, paldrune::Style style = paldrune::Style::classic, bool compiler = false,
                   paldrune::Settings::Mode mode = paldrune::Settings::Mode::check, long jobs = 1) {
  Outcome outcome;
  paldrune::Channel console;
  console.capture(&outcome.console);
  const std::vector<int> fds_before = open_fds();
  paldrune::Settings settings;
  settings.engine = engine;
  settings.format = style;
  settings.compiler = compiler;
  settings.mode = mode;
  settings.jobs = jobs;
  outcome.status = paldrune::checkgame({"game.t"}, console, settings);
  console.flush();
  if (open_fds() != fds_before) fail("the run left a file open");
  if (style == paldrune::Style::classic && mode == paldrune::Settings::Mode::check) {
    check_outcome(outcome.status, outcome.console);
  }
  std::error_code error;
  if (fs::is_regular_file("PALDRUNE.LST", error)) outcome.list = slurp("PALDRUNE.LST");
  if (fs::is_regular_file("PALDRUNE.ERR", error)) outcome.errors = slurp("PALDRUNE.ERR");
  return outcome;
}

}  // namespace

// The runs work in a scratch folder, so the fuzzer's own paths (corpus
// folders, -dict=, -artifact_prefix= and the like) are made absolute first,
// and crash inputs go to the start folder unless told otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  start_dir = fs::current_path().string();
  static std::vector<char*> args;
  bool prefix = false;
  for (int i = 0; i < *argc; ++i) {
    char* arg = (*argv)[i];
    const std::string_view text(arg);
    const std::size_t equals = text.find('=');
    if (i > 0 && arg[0] != '-') {
      arg = keep(absolute(arg));
    } else if (i > 0 && equals != std::string_view::npos && names_path(text.substr(0, equals))) {
      arg = keep(std::string(text.substr(0, equals + 1)) + absolute(arg + equals + 1));
    }
    if (text.rfind("-artifact_prefix=", 0) == 0) prefix = true;
    args.push_back(arg);
  }
  if (!prefix) args.push_back(keep("-artifact_prefix=" + start_dir + "/"));
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string text = folded(input);
  if (may_leave_scratch(text) || may_be_huge(text)) return -1;
  enter_scratch();
  const std::vector<DiskFile> files = split(input);
  clear_scratch();
  write_disk(files);
  check_reader();
  // A run of the game as the input left it, with `jobs` threads.
  const auto afresh = [&files](paldrune::Engine engine, paldrune::Style style, bool compiler,
                               paldrune::Settings::Mode mode = paldrune::Settings::Mode::check, long jobs = 1) {
    clear_scratch();
    write_disk(files);
    return check_with(engine, style, compiler, mode, jobs);
  };
  constexpr paldrune::Engine kEngine = paldrune::kDefaultEngine;
  constexpr paldrune::Settings::Mode kCheck = paldrune::Settings::Mode::check;
  const Outcome first = afresh(kEngine, paldrune::Style::classic, false);
  // Findings as lines leave the report files as they are, and the status
  // but where every error is known.
  const Outcome lines = afresh(kEngine, paldrune::Style::gcc, false);
  if (lines.list != first.list || lines.errors != first.errors) fail("the gcc format changes the report files");
  const int want = gcc_status(first.status, lines.console);
  if (want != kEither ? lines.status != want : lines.status != 0 && lines.status != 2) {
    fail("the gcc format ends with a wrong status");
  }
  // The verification pass on threads, file by file: the same run, in both
  // formats.
  if (!(afresh(kEngine, paldrune::Style::classic, false, kCheck, 3) == first)) fail("the classic reading gives another output with threads");
  if (!(afresh(kEngine, paldrune::Style::gcc, false, kCheck, 2) == lines)) fail("the gcc format gives another output with threads");
  // The compiler reading, which reads included files in place; with
  // threads of its own for the reading of objects, the handler checks and
  // the calls, the same run.
  const Outcome compiler = afresh(kEngine, paldrune::Style::classic, true);
  if (!(afresh(kEngine, paldrune::Style::classic, true, kCheck, 3) == compiler)) fail("the compiler reading gives another output with threads");
  const Outcome compilerlines = afresh(kEngine, paldrune::Style::gcc, true);
  if (!(afresh(kEngine, paldrune::Style::gcc, true, kCheck, 2) == compilerlines)) {
    fail("the compiler reading's gcc format gives another output with threads");
  }
  // The verb index, in both readings: it writes no report file. The report
  // files as the input left them (it may hold files of those names): the
  // index leaves them so.
  const auto reports = [] {
    std::string state;
    for (const char* name : {"PALDRUNE.LST", "PALDRUNE.ERR"}) {
      std::error_code error;
      state += fs::exists(name, error) ? "+" + slurp(name) : "-";
      state += '\0';
    }
    return state;
  };
  Outcome index[2];
  for (const bool reading : {false, true}) {
    clear_scratch();
    write_disk(files);
    const std::string before = reports();
    index[reading] = check_with(paldrune::kDefaultEngine, paldrune::Style::gcc, reading, paldrune::Settings::Mode::verbs);
    if (reports() != before) fail("the verb index changed a report file");
    if (index[reading].status != 0 && index[reading].status != 1 && index[reading].status != 2) {
      fail("the verb index ends with a wrong status");
    }
  }
  const paldrune::Engine other = other_engine();
  if (other != paldrune::kDefaultEngine) {
    for (const bool reading : {false, true}) {
      if (!(afresh(other, paldrune::Style::gcc, reading, paldrune::Settings::Mode::verbs) == index[reading])) {
        fail("the scanning engines give different verb indexes");
      }
    }
    if (!(afresh(other, paldrune::Style::classic, false) == first)) fail("the scanning engines give different outputs");
    if (!(afresh(other, paldrune::Style::classic, true) == compiler)) {
      fail("the scanning engines give different outputs in the compiler reading");
    }
    const std::string bytes(files.front().bytes);
    for (const paldrune::Rules* rules : {&paldrune::kClassic, &paldrune::kCompiler}) {
      if (paldrune::bothpasses(bytes, paldrune::Engine::portable, *rules) !=
          paldrune::bothpasses(bytes, paldrune::Engine::blockmaps, *rules)) {
        fail("the scanning engines hand on different events");
      }
    }
  }
  return 0;
}
