// Finding a source file by a DOS name on a case-sensitive disk: the tries in
// their order, the look-up that opens nothing, and the folders read once.
#include "run/openfile.h"

#include <gtest/gtest.h>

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
  touch("CaseProbe.t");
  if (fs::exists("caseprobe.t")) GTEST_SKIP() << "this disk does not tell case apart: Adv.T and adv.t are one file";
  fs::remove("CaseProbe.t");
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

// A disk that does not tell case apart (Windows, macOS's default, a vfat or
// casefolded folder) opens a name in any case: the name a try opened is
// spelt as the folder lists it, but for the folders written, and the main
// file's tries (no `ondisk`) keep the name as written.
TEST(OpenEntry, CaseBlindDisk) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  touch("CaseProbe.t");
  if (!fs::exists("caseprobe.t")) GTEST_SKIP() << "this disk tells case apart";
  fs::create_directories("Lib");
  touch("Lib/Adv.T");
  touch("game.t");
  const struct {
    const char* written;
    std::vector<std::string> dirs;
    bool ondisk;
    const char* path;
  } cases[] = {
      {"lib/adv.t", {}, true, "lib/Adv.T"},
      {"ADV.T", {"lib"}, true, "lib/Adv.T"},
      {"GAME.T", {}, true, "game.t"},
      {"GAME.T", {}, false, "GAME.T"},
      {"game.t", {}, true, "game.t"},
#ifdef _WIN32
      // An include folder that ends in a backslash gets no separator added;
      // one spelt with backslashes gets a backslash.
      {"ADV.T", {"lib\\"}, true, "lib\\Adv.T"},
      {"ADV.T", {".\\lib"}, true, ".\\lib\\Adv.T"},
      {"ADV.T", {"lib\\"}, false, "lib\\ADV.T"},
#endif
  };
  FolderNames names;
  for (const auto& c : cases) {
    const Opened opened = openentry(c.written, upper(c.written), c.dirs, &names, c.ondisk);
    EXPECT_EQ(opened.path, c.path) << c.written;
    if (opened.file != nullptr) std::fclose(opened.file);
    EXPECT_EQ(locateentry(c.written, upper(c.written), c.dirs, &names, c.ondisk).path, c.path) << c.written;
  }
}

}  // namespace
}  // namespace paldrune
