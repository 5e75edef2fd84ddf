// A scratch folder made the working directory, for whole runs in-process.
#ifndef PALDRUNE_TESTS_SCRATCH_H
#define PALDRUNE_TESTS_SCRATCH_H

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace paldrune {

namespace fs = std::filesystem;

// A fresh folder made the working directory for the life of the object; the
// old working directory comes back and the folder goes on every way out.
class ScratchCwd {
 public:
  ScratchCwd() {
    home_ = fs::current_path();
    // A name no other folder has, made in the system's temporary folder.
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) return;
    std::mt19937_64 random(static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                           std::random_device{}());
    for (int tries = 0; tries < 100; ++tries) {
      const fs::path dir = temp / ("paldrune-scratch-" + std::to_string(random()));
      if (fs::create_directory(dir, error)) {
        dir_ = dir;
        break;
      }
    }
    if (dir_.empty()) return;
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
