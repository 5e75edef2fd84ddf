// A scratch folder made the working directory, for whole runs in-process.
#ifndef PALDRUNE_TESTS_SCRATCH_H
#define PALDRUNE_TESTS_SCRATCH_H

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace paldrune {

namespace fs = std::filesystem;

// A fresh folder made the working directory for the life of the object; the
// old working directory comes back and the folder goes on every way out.
class ScratchCwd {
 public:
  ScratchCwd() {
    home_ = fs::current_path();
    char pattern[] = "/tmp/paldrune-scratch-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    fs::current_path(dir_);
  }
  ScratchCwd(const ScratchCwd&) = delete;
  ScratchCwd& operator=(const ScratchCwd&) = delete;
  ~ScratchCwd() {
    std::error_code error;
    fs::current_path(home_, error);
    if (!dir_.empty()) fs::remove_all(dir_, error);
  }
  bool ready() const { return !dir_.empty(); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path home_;
  fs::path dir_;
};

}  // namespace paldrune

#endif
