// Finding a source file when the process has no descriptor left: the tries
// end with the reason, and nothing is remembered wrongly. POSIX only: it sets
// RLIMIT_NOFILE.
#include "run/openfile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "scan/chars.h"
#include "tests/scratch.h"

namespace paldrune {
namespace {

void touch(const fs::path& path) { std::ofstream(path, std::ios::binary) << "x\n"; }

// The lowest descriptor that is free now: with the limit at it, no open can
// succeed.
int lowestfree() {
  const int fd = dup(0);
  if (fd >= 0) close(fd);
  return fd;
}

// An open or a folder listing that fails for want of a descriptor ends the
// tries with the reason, and the folder is not remembered as empty: once
// descriptors are free again, the same look-ups find the file.
TEST(OpenEntry, NoDescriptorLeft) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  fs::create_directories("inc");
  touch("inc/Extra.t");
  touch("game.t");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  const int free = lowestfree();
  ASSERT_GT(free, 0);
  FolderNames names;
  const struct {
    const char* written;
    std::vector<std::string> dirs;
    const char* path;  // with descriptors
  } cases[] = {
      {"game.t", {}, "game.t"},              // the first try fails to open
      {"GAME.T", {}, "game.t"},              // and the look-up's listing of "." fails
      {"EXTRA.T", {"inc"}, "inc/Extra.t"},   // fails in the working directory: inc/ is not asked
  };
  for (const auto& c : cases) {
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(free);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const Opened opened = openentry(c.written, upper(c.written), c.dirs, &names);
    const Located located = locateentry(c.written, upper(c.written), c.dirs, &names);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_EQ(opened.file, nullptr) << c.written;
    EXPECT_EQ(opened.error, EMFILE) << c.written;
    EXPECT_EQ(opened.path, "") << c.written;
    const bool listed = std::string(c.written) != "game.t";
    EXPECT_EQ(located.error, listed ? EMFILE : 0) << c.written;
    const Opened again = openentry(c.written, upper(c.written), c.dirs, &names);
    EXPECT_EQ(again.path, c.path) << c.written;
    EXPECT_EQ(again.error, 0) << c.written;
    if (again.file != nullptr) std::fclose(again.file);
  }
}

}  // namespace
}  // namespace paldrune
