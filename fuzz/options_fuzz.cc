// libFuzzer target for the options of a run: the input is a project file's
// text, then, after a NUL byte if it has one, command-line words one a line.
// Both are read as a run reads them; a line read with no words, or out of
// order, or a word that is empty where an option's argument was split off,
// is a fault, as is any crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view text = input.substr(0, nul);
  std::vector<std::string> args;
  if (nul != std::string_view::npos) {
    std::string_view rest = input.substr(nul + 1);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      args.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
  }
  const std::vector<paldrune::project::Line> lines = paldrune::project::lines(text);
  long last = 0;
  for (const paldrune::project::Line& line : lines) {
    if (line.number <= last || line.words.empty() || line.words.size() > 2 || line.words[0].empty() ||
        (line.words.size() == 2 && line.words[1].empty())) {
      std::fprintf(stderr, "line %ld of the project file read wrongly\n", line.number);
      std::abort();
    }
    last = line.number;
  }
  for (const char* base : {"", "sub", "/elsewhere"}) {
    const paldrune::CommandLine line = paldrune::project::withproject("paldrune.conf", lines, args, base);
    if (line.action == paldrune::CommandLine::Action::fail && line.problem.empty()) {
      std::fprintf(stderr, "a problem with no text\n");
      std::abort();
    }
  }
  return 0;
}
