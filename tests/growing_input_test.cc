// A source file that grows while it is read, as the list file does when an
// include directive names it: reading ends at the size the file had when it
// was opened, instead of chasing the writer for ever.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/linereader.h"
#include "report/channel.h"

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

// A whole run whose source includes the list file after more output than one
// flush: every definition that the list file echoes is read back and echoed
// again, so the read must end where the file ended when it was opened. A cap
// on file sizes makes a reader that chases the writer fail instead of filling
// the disk.
TEST(GrowingInput, IncludingTheListFileEnds) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit capped = saved;
  capped.rlim_cur = 8u << 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const fs::path home = fs::current_path();
  char pattern[] = "/tmp/paldrune-growing-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  ASSERT_EQ(chdir(pattern), 0);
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
  EXPECT_EQ(chdir(home.c_str()), 0);
  fs::remove_all(pattern);
  std::signal(SIGXFSZ, handler);
  setrlimit(RLIMIT_FSIZE, &saved);
}

}  // namespace
}  // namespace paldrune
