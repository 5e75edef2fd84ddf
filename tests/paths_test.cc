// Joining a folder and a name: one separator between them, the folder's own
// where it ends in one, and on Windows the kind of separator its spelling
// uses.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <string>

namespace paldrune {
namespace {

using platform::PathStyle;

TEST(JoinPath, BothStyles) {
  const struct {
    const char* folder;
    PathStyle style;
    const char* joined;  // with the name "x.t"
  } cases[] = {
      {"", PathStyle::posix, "x.t"},  // the working directory
      {"lib", PathStyle::posix, "lib/x.t"},
      {"lib/", PathStyle::posix, "lib/x.t"},
      {"lib//", PathStyle::posix, "lib/x.t"},
      {"/", PathStyle::posix, "/x.t"},
      {"//", PathStyle::posix, "/x.t"},
      {"/usr/share/tads", PathStyle::posix, "/usr/share/tads/x.t"},
      {"lib\\", PathStyle::posix, "lib\\/x.t"},  // a backslash is a byte of a POSIX name
      {"a\\b", PathStyle::posix, "a\\b/x.t"},
      {"C:", PathStyle::posix, "C:/x.t"},
      {"", PathStyle::windows, "x.t"},
      {"lib", PathStyle::windows, "lib/x.t"},
      {"lib/", PathStyle::windows, "lib/x.t"},
      {"lib\\", PathStyle::windows, "lib\\x.t"},
      {"lib\\\\", PathStyle::windows, "lib\\x.t"},
      {"lib/\\", PathStyle::windows, "lib/x.t"},  // the first separator of the end is kept
      {"Z:\\g\\stdlib", PathStyle::windows, "Z:\\g\\stdlib\\x.t"},
      {"Z:/g/stdlib", PathStyle::windows, "Z:/g/stdlib/x.t"},
      {"a\\b/c", PathStyle::windows, "a\\b/c\\x.t"},  // any backslash makes the added one a backslash
      {"\\\\server\\share", PathStyle::windows, "\\\\server\\share\\x.t"},
      {"C:\\", PathStyle::windows, "C:\\x.t"},
      {"C:/", PathStyle::windows, "C:/x.t"},
      {"C:", PathStyle::windows, "C:x.t"},  // the drive's working directory, not its root
      {"\\", PathStyle::windows, "\\x.t"},
      {"/", PathStyle::windows, "/x.t"},
  };
  for (const auto& c : cases) {
    const char* style = c.style == PathStyle::posix ? "posix" : "windows";
    EXPECT_EQ(platform::joinpath(c.folder, "x.t", c.style), c.joined) << c.folder << " (" << style << ")";
  }
}

// The routine without a style joins as the system built for does.
TEST(JoinPath, TheSystemsOwnStyle) {
#ifdef _WIN32
  EXPECT_EQ(platform::joinpath("stdlib\\", "advr.t"), "stdlib\\advr.t");
  EXPECT_EQ(platform::joinpath("Z:\\g\\stdlib", "advr.t"), "Z:\\g\\stdlib\\advr.t");
#else
  EXPECT_EQ(platform::joinpath("stdlib\\", "advr.t"), "stdlib\\/advr.t");
  EXPECT_EQ(platform::joinpath("Z:\\g\\stdlib", "advr.t"), "Z:\\g\\stdlib/advr.t");
#endif
  EXPECT_EQ(platform::joinpath("stdlib/", "advr.t"), "stdlib/advr.t");
}

}  // namespace
}  // namespace paldrune
