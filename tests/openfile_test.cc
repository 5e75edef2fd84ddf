// Finding a source file by a DOS name on a case-sensitive disk: the tries in
// their order, the look-up that opens nothing, and the folders read once.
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

TEST(OpenEntry, TriesAndFolders) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  fs::create_directories("Lib/Sub");
  fs::create_directories("inc");
  for (const char* name : {"Lib/Adv.T", "Lib/adv.t", "Lib/Sub/Std.t", "inc/Extra.t", "game.t", "Folder.t"}) {
    if (std::string(name) == "Folder.t") {
      fs::create_directory(name);
    } else {
      touch(name);
    }
  }
  const struct {
    const char* written;
    std::vector<std::string> dirs;
    const char* path;  // "" when no try finds a file
  } cases[] = {
      {"game.t", {}, "game.t"},                    // as written
      {"GAME.T", {}, "game.t"},                    // by the case-blind try
      {"lib\\adv.t", {}, "Lib/Adv.T"},             // a backslash separates; the first match in byte order
      {"LIB/ADV.T", {}, "Lib/Adv.T"},              // "Adv.T" comes before "adv.t"
      {"lib/sub/STD.T", {}, "Lib/Sub/Std.t"},
      {"extra.t", {"inc"}, "inc/Extra.t"},         // below an include folder
      {"extra.t", {}, ""},
      {"folder.t", {}, ""},                        // a folder is no file
      {"/nonexistent/x.t", {"inc"}, ""},
  };
  FolderNames names;
  for (const auto& c : cases) {
    const Opened opened = openentry(c.written, upper(c.written), c.dirs, &names);
    EXPECT_EQ(opened.path, c.path) << c.written;
    const Located located = locateentry(c.written, upper(c.written), c.dirs, &names);
    EXPECT_EQ(located.path, c.path) << c.written;
    EXPECT_EQ(located.id.known, opened.file != nullptr) << c.written;
    if (opened.file != nullptr) {
      EXPECT_EQ(located.id, fileid(opened.file)) << c.written;
      std::fclose(opened.file);
    }
  }
  // ".", "Lib", "Lib/Sub", "inc" and "/": each read once for all the
  // look-ups.
  EXPECT_EQ(names.reads(), 5);
}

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
