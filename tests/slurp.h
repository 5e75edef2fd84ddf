// Reading a whole file's bytes, for tests that compare outputs.
#ifndef PALDRUNE_TESTS_SLURP_H
#define PALDRUNE_TESTS_SLURP_H

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The bytes of the file at `path`, unchanged; "" when it cannot be read.
inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

#endif
