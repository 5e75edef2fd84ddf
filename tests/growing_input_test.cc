// A source file that grows while it is read, as the list file does when an
// include directive names it: reading ends at the size the file had when it
// was opened, instead of chasing the writer for ever.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "report/channel.h"
#include "run/driver.h"
#include "scan/linereader.h"

namespace paldrune {
namespace {

namespace fs = std::filesystem;

TEST(GrowingInput, ReaderStopsAtTheSizeWhenOpened) {
  char path[] = "/tmp/paldrune-growing-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::FILE* writer = std::fopen(path, "wb");
  ASSERT_NE(writer, nullptr);
  std::fputs("one\ntwo\n", writer);
  std::fflush(writer);
  std::FILE* f = std::fopen(path, "rb");
  ASSERT_NE(f, nullptr);
  auto reader = std::make_unique<LineReader>(f);
  char line[kLinePiece + 1];
  ASSERT_TRUE(reader->read(line));
  EXPECT_STREQ(line, "one\n");

  // Bytes written after the reader was made, beyond its first read-ahead.
  for (int i = 0; i < 100000; ++i) std::fputs("more\n", writer);
  std::fflush(writer);

  int after = 0;
  while (reader->read(line) && after < 10) ++after;
  EXPECT_EQ(after, 1) << "the reader went past the end the file had";
  EXPECT_FALSE(reader->failed());
  std::fclose(f);
  std::fclose(writer);
  std::remove(path);
}

// A scratch folder made the working directory, with a cap on the size of the
// files this process writes and SIGXFSZ ignored, so that a write past the cap
// fails instead of killing the test. The destructor puts back the working
// directory, the signal's handler and the limit, and removes the folder, on
// every way out of the test. ready() tells whether all of it was set up, and
// problem() names the call that failed when not.
class CappedScratchDir {
 public:
  explicit CappedScratchDir(rlim_t cap) {
    problem_ = "getrlimit";
    if (getrlimit(RLIMIT_FSIZE, &saved_limit_) != 0) return;
    rlimit capped = saved_limit_;
    capped.rlim_cur = cap;
    problem_ = "setrlimit";
    if (setrlimit(RLIMIT_FSIZE, &capped) != 0) return;
    limited_ = true;
    problem_ = "signal";
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (saved_handler_ == SIG_ERR) return;
    handled_ = true;
    problem_ = "current_path";
    std::error_code error;
    home_ = fs::current_path(error);
    if (error) return;
    problem_ = "mkdtemp";
    char pattern[] = "/tmp/paldrune-growing-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    problem_ = "chdir";
    if (chdir(pattern) != 0) return;
    moved_ = true;
    problem_ = "";
  }
  CappedScratchDir(const CappedScratchDir&) = delete;
  CappedScratchDir& operator=(const CappedScratchDir&) = delete;
  ~CappedScratchDir() {
    if (moved_ && chdir(home_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << home_;
    if (!dir_.empty()) {
      std::error_code error;
      fs::remove_all(dir_, error);
    }
    if (handled_) std::signal(SIGXFSZ, saved_handler_);
    if (limited_) setrlimit(RLIMIT_FSIZE, &saved_limit_);
  }

  bool ready() const { return moved_; }
  const char* problem() const { return problem_; }

 private:
  rlimit saved_limit_{};
  bool limited_ = false;
  void (*saved_handler_)(int) = SIG_DFL;
  bool handled_ = false;
  fs::path home_;
  fs::path dir_;
  bool moved_ = false;
  const char* problem_ = "";
};

// A whole run whose source includes the list file after more output than one
// flush: every definition that the list file echoes is read back and echoed
// again, so the read must end where the file ended when it was opened. A cap
// on file sizes makes a reader that chases the writer fail instead of filling
// the disk.
TEST(GrowingInput, IncludingTheListFileEnds) {
  const CappedScratchDir scratch(8u << 20);
  ASSERT_TRUE(scratch.ready()) << scratch.problem() << " failed";
  {
    std::FILE* game = std::fopen("game.t", "wb");
    ASSERT_NE(game, nullptr);
    std::fputs("echoVerb: deepverb\n", game);
    for (int i = 0; i < 10000; ++i) std::fputs("  verb = none\n", game);
    std::fputs("#include \"paldrune.lst\"\n", game);
    std::fclose(game);
  }
  std::string text;
  Channel console;
  console.capture(&text);
  const int status = checkgame({"game.t"}, console);
  EXPECT_EQ(status, 2);  // each "verb" line without a quote is an error
  EXPECT_LT(fs::file_size("PALDRUNE.LST"), 1u << 20);
  EXPECT_NE(text.find("Statistics:\n"), std::string::npos);
}

}  // namespace
}  // namespace paldrune
