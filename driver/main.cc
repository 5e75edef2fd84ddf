// paldrune: checks the verbs of a TADS 2 game's sources.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
  paldrune::Channel console;
  console.attach(stdout, paldrune::Channel::LineEnd::lf);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return paldrune::checkgame(args, console);
}
