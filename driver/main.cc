// paldrune: checks the verbs of a TADS 2 game's sources.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/options.h"
#include "driver/usage.h"

namespace {

// Prints `text` on `stream`; the exit status of having done so.
int print(const char* text, std::FILE* stream) {
  const bool written = std::fputs(text, stream) >= 0;
  return std::fflush(stream) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const paldrune::CommandLine line = paldrune::readline(args);
  switch (line.action) {
    case paldrune::CommandLine::Action::help:
      return print(paldrune::helptext(), stdout);
    case paldrune::CommandLine::Action::version:
      return print(paldrune::versiontext(), stdout);
    case paldrune::CommandLine::Action::fail:
      print(line.problem.c_str(), stderr);
      return 1;
    case paldrune::CommandLine::Action::check:
      break;
  }
  paldrune::Channel console;
  console.attach(stdout, paldrune::Channel::LineEnd::lf);
  return paldrune::checkgame(line.files, console, line.settings);
}
