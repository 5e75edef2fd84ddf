// The message formatter and the line-end translation of the output channels.
#include "report/channel.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scratch.h"

namespace paldrune {
namespace {

std::string said(const Format& format, std::initializer_list<Arg> args = {}) {
  std::string text;
  Channel out;
  out.capture(&text);
  say(out, format, args);
  out.flush();
  return text;
}

TEST(Say, Conversions) {
  const std::string blanks27(27, ' ');
  // Widths pad and never cut.
  EXPECT_EQ(said("[%12s]", {"ROOMS.T"}), "[     ROOMS.T]");
  EXPECT_EQ(said("[%12s]", {"ABCDEFGHIJ.T"}), "[ABCDEFGHIJ.T]");
  EXPECT_EQ(said("[%12s]", {"VERYLONGNAME.T"}), "[VERYLONGNAME.T]");
  EXPECT_EQ(said("[%12s]", {""}), "[            ]");
  EXPECT_EQ(said("[%5d]", {5}), "[    5]");
  EXPECT_EQ(said("[%5d]", {-3}), "[   -3]");
  EXPECT_EQ(said("[%5d]", {123456}), "[123456]");
  EXPECT_EQ(said("[%5d]", {70000L}), "[70000]");
  EXPECT_EQ(said("[%d]", {0}), "[0]");
  EXPECT_EQ(said("[%d]", {-1}), "[-1]");
  EXPECT_EQ(said("[%-35s]", {"takeVerb"}), "[takeVerb" + blanks27 + "]");
  EXPECT_EQ(said("[%-35s]", {"abcdefghijklmnopqrstuvwxyzABCDEVerb"}), "[abcdefghijklmnopqrstuvwxyzABCDEVerb]");
  EXPECT_EQ(said("[%-35s]", {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJVerb"}),
            "[abcdefghijklmnopqrstuvwxyzABCDEFGHIJVerb]");
  EXPECT_EQ(said("[%-50s]", {"x"}), "[x" + std::string(49, ' ') + "]");
  EXPECT_EQ(said("[%60s]", {"x"}), "[" + std::string(59, ' ') + "x]");
  // The F changes nothing.
  EXPECT_EQ(said("%Fs|%Fd", {"take", 57}), "take|57");
  EXPECT_EQ(said("[ Line %Fd, in %Fs ]: \n%s\n", {57, "ROOMS.T", "doTake();\n"}),
            "[ Line 57, in ROOMS.T ]: \ndoTake();\n\n");
  // Arguments are written as they are, percent signs included.
  EXPECT_EQ(said("%s", {"100% %d %s %%"}), "100% %d %s %%");
  EXPECT_EQ(said("%-35s[", {"%s%dVerb"}), "%s%dVerb" + blanks27 + "[");
  EXPECT_EQ(said("100%%"), "100%");
  EXPECT_EQ(said("no conversion\n"), "no conversion\n");
  EXPECT_EQ(said("Verified %12s, Line %5d: %s\n", {"ROOMS.T", 5, "doTake(a)"}),
            "Verified      ROOMS.T, Line     5: doTake(a)\n");
}

// The bytes a channel attached in `end` mode hands to a file for `text`.
std::string written(Channel::LineEnd end, const std::string& text) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return {};
  {
    Channel out;
    out.attach(f, end);
    out.put(text);
    out.flush();
  }
  std::rewind(f);
  std::string bytes;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) bytes += static_cast<char>(c);
  std::fclose(f);
  return bytes;
}

TEST(Channel, LineEnds) {
  EXPECT_EQ(written(Channel::LineEnd::crlf, "\nDefine\n\nx"), "\r\nDefine\r\n\r\nx");
  EXPECT_EQ(written(Channel::LineEnd::lf, "\nDefine\n\nx"), "\nDefine\n\nx");
  // Output larger than the channel's buffer is translated throughout.
  std::string many;
  std::string expected;
  for (int i = 0; i < 40000; ++i) {
    many += "ab\n";
    expected += "ab\r\n";
  }
  EXPECT_EQ(written(Channel::LineEnd::crlf, many), expected);
}

// A file opened by the channel gets CR LF, holds its pending output once
// closed, and drops what is written afterwards.
TEST(Channel, OpenedFile) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  const std::filesystem::path dir = scratch.dir();
  const std::filesystem::path path = dir / "PALDRUNE.LST";
  {
    std::ofstream old(path, std::ios::binary);
    old << "old contents that are longer\n";
  }
  Channel out;
  ASSERT_TRUE(out.open(path.string().c_str(), Channel::LineEnd::crlf));
  say(out, "%s\n", {"verb = 'take'"});
  out.close();
  say(out, "late\n");
  out.close();
  EXPECT_FALSE(out.is_open());
  EXPECT_FALSE(out.failed());
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "verb = 'take'\r\n");
  EXPECT_FALSE(Channel().open((dir / "missing" / "PALDRUNE.ERR").string().c_str(), Channel::LineEnd::crlf));
}

// A channel that is told to stop writes nothing more: before a buffer when it
// asks then, and after a write that wrote only a part (a pipe that took some
// of the buffer when the signal came) as after one that a signal cut short.
TEST(Channel, StopsBeforeABuffer) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    int asked = 0;
    {
      Channel out;
      out.attach(f, Channel::LineEnd::lf);
      out.stopwhen([&] { return ++asked, stop; }, Channel::Ask::before);
      out.put("Opening GAME.T for input...\n");
      out.flush();
      EXPECT_EQ(out.cut(), stop);
      EXPECT_FALSE(out.failed());
      out.put("more\n");
      out.flush();
    }
    EXPECT_EQ(asked, stop ? 1 : 2);
    EXPECT_EQ(std::ftell(f), stop ? 0L : 33L);
    std::fclose(f);
  }
}

#ifndef _WIN32
// A pipe with room for one page of `block` bytes, whose writes return
// at once: a write of more bytes writes that page and returns its count.
struct NearlyFullPipe {
  int read = -1;
  std::FILE* write = nullptr;
  long room = 0;
  NearlyFullPipe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    read = ends[0];
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    const std::string page(4096, 'x');
    while (::write(ends[1], page.data(), page.size()) > 0) {
    }
    char taken[4096];
    room = static_cast<long>(::read(read, taken, sizeof taken));
    write = fdopen(ends[1], "w");
  }
  ~NearlyFullPipe() {
    if (write != nullptr) std::fclose(write);
    if (read >= 0) close(read);
  }
};

TEST(Channel, StopsAfterAWriteThatWroteAPart) {
  struct Case {
    const char* name;
    bool given;  // a stop predicate is given
    bool stop;   // its answer
  };
  for (const Case& c : {Case{"NoPredicate", false, false}, Case{"GoesOn", true, false}, Case{"Stops", true, true}}) {
    SCOPED_TRACE(c.name);
    NearlyFullPipe pipe;
    ASSERT_NE(pipe.write, nullptr);
    ASSERT_EQ(pipe.room, 4096);
    int asked = 0;
    Channel out;
    out.attach(pipe.write, Channel::LineEnd::lf);
    if (c.given) out.stopwhen([&] { return ++asked, c.stop; });
    out.put(std::string(3 * 4096, 'y'));
    out.flush();
    // The pipe took its one page. The rest waits where the pipe would block,
    // here it fails with EAGAIN, unless the channel stops first.
    EXPECT_EQ(asked, c.given ? 1 : 0);
    EXPECT_EQ(out.cut(), c.stop);
    EXPECT_EQ(out.failed(), !c.stop);
    if (!c.stop) {
      EXPECT_EQ(out.error(), EAGAIN);
    }
    out.put("more\n");
    out.flush();
    EXPECT_EQ(asked, c.given ? 1 : 0) << "a channel that stopped or failed asks no more";
  }
}
#endif

}  // namespace
}  // namespace paldrune
