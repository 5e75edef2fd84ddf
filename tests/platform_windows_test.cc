// The Windows part of the platform layer: names Windows forbids fail as
// missing files, drive letters and UNC names are absolute, names that are
// not ASCII go to the disk and come back as UTF-8, and a file's id is the
// same through two paths.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/scratch.h"

namespace paldrune {
namespace {

TEST(WindowsPlatform, AbsolutePaths) {
  const struct {
    const char* path;
    bool absolute;
  } cases[] = {
      {"C:/games/x.t", true}, {"c:\\x.t", true},    {"\\\\server\\share\\x.t", true}, {"/x.t", true},
      {"\\x.t", true},        {"games/x.t", false}, {"x.t", false},                   {"1:/x.t", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::absolute(c.path), c.absolute) << c.path;
}

TEST(WindowsPlatform, ForbiddenNamesAreMissingFiles) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  for (const char* name : {"CON", "con.t", "NUL", "aux.txt", "COM1", "lpt9.t", "a:b.t", "a*.t", "what?.t", "x.t.",
                           "x.t ", "dir./x.t", "a|b", "a\"b", "a<b", "a>b"}) {
    errno = 0;
    std::FILE* f = platform::openread(name);
    EXPECT_EQ(f, nullptr) << name;
    if (f != nullptr) std::fclose(f);
    EXPECT_EQ(errno, ENOENT) << name;
    platform::PathStatus status;
    EXPECT_FALSE(platform::lookat(name, status)) << name;
  }
  // Names that only look alike are files as usual.
  for (const char* name : {"console.t", "com10.t", "nul1.t", "x.t"}) {
    std::FILE* f = platform::openwrite(name);
    ASSERT_NE(f, nullptr) << name;
    std::fclose(f);
    platform::PathStatus status;
    EXPECT_TRUE(platform::lookat(name, status)) << name;
  }
}

TEST(WindowsPlatform, NamesThatAreNotAscii) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  const std::string name = "caf\xC3\xA9 \xD1\x81\xD1\x82\xD0\xBE\xD0\xBB.t";  // UTF-8
  std::FILE* f = platform::openwrite(name);
  ASSERT_NE(f, nullptr);
  std::fputs("x\n", f);
  std::fclose(f);
  std::vector<std::string> names;
  EXPECT_EQ(platform::listfolder(".", names), 0);
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  std::FILE* again = platform::openread(name);
  ASSERT_NE(again, nullptr);
  bool regular = false;
  const FileId id = platform::fileid(again, &regular);
  std::fclose(again);
  EXPECT_TRUE(regular);
  platform::PathStatus status;
  ASSERT_TRUE(platform::lookat("./" + name, status));
  EXPECT_TRUE(status.readable);
  EXPECT_FALSE(status.directory);
  EXPECT_TRUE(id.known);
  EXPECT_EQ(status.id, id);
  EXPECT_TRUE(platform::isdirectory("."));
  EXPECT_FALSE(platform::isdirectory(name));
  EXPECT_FALSE(platform::workdir().empty());
}

// A name that is not UTF-8 (an include written in Windows-1252 or -1251) is
// taken in the ANSI code page: the file it makes is listed under the UTF-8
// of that character, and the same bytes open it again.
TEST(WindowsPlatform, NamesInTheAnsiCodePage) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  const std::string ansi = "\xE9t\xE9.t";
  std::FILE* f = platform::openwrite(ansi);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  std::vector<std::string> names;
  EXPECT_EQ(platform::listfolder(".", names), 0);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0], ansi);
  EXPECT_GT(names[0].size(), ansi.size());  // each of the two letters is two bytes of UTF-8
  std::FILE* again = platform::openread(ansi);
  EXPECT_NE(again, nullptr);
  if (again != nullptr) std::fclose(again);
  std::FILE* byname = platform::openread(names[0]);
  EXPECT_NE(byname, nullptr);
  if (byname != nullptr) std::fclose(byname);
}

}  // namespace
}  // namespace paldrune
