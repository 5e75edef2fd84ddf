// Lays out the input files of a golden case in a folder, as the golden test
// does before its run (tests/golden_inputs.h): the files of its in/ and the
// files its `generate` describes. bench/compare.sh and fuzz/make-corpus run
// the cases with it.
//
//   golden-inputs CASE DIR
//
// CASE is a case folder (a path, or a name under tests/golden); DIR, an
// existing folder, gets the files. Ends with status 0 when all went well, 1
// when the inputs could not be made, 2 for a wrong command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tests/golden_inputs.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: golden-inputs CASE DIR\n", stderr);
    return 2;
  }
  fs::path source = argv[1];
  if (!fs::exists(source / "args") && fs::exists(fs::path(GOLDEN_DIR) / argv[1] / "args")) {
    source = fs::path(GOLDEN_DIR) / argv[1];
  }
  if (!fs::exists(source / "args")) {
    std::fprintf(stderr, "golden-inputs: no case folder %s (a folder with an args file)\n", argv[1]);
    return 2;
  }
  if (!fs::is_directory(argv[2])) {
    std::fprintf(stderr, "golden-inputs: no folder %s\n", argv[2]);
    return 2;
  }
  try {
    const std::string problem = paldrune::putinputs(source, argv[2]);
    if (problem.empty()) return 0;
    std::fprintf(stderr, "golden-inputs: %s\n", problem.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "golden-inputs: %s: %s\n", source.string().c_str(), error.what());
  }
  return 1;
}
