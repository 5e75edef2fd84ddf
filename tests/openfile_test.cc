// Finding a source file by a DOS name on a case-sensitive disk: the tries in
// their order, the look-up that opens nothing, and the folders read once.
#include "driver/openfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "report/chars.h"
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

}  // namespace
}  // namespace paldrune
