// paldrune: checks the verbs of a TADS 2 game's sources.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/usage.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (args.size() == 1) {
    if (const char* text = paldrune::optiontext(args[0])) {
      const bool written = std::fputs(text, stdout) >= 0;
      return std::fflush(stdout) == 0 && written ? 0 : 1;
    }
  }
  paldrune::Channel console;
  console.attach(stdout, paldrune::Channel::LineEnd::lf);
  return paldrune::checkgame(args, console);
}
