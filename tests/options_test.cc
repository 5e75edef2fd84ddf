// Reading the command line: which words are options and files, what the
// options set, and which problem or request decides when there are several.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paldrune {
namespace {

using Action = CommandLine::Action;

// Each row is parsed on its own and compared in full, so a row also pins what its words must leave
// alone: rows without a format option expect classic, and rows without -q expect quiet to be
// false.
TEST(Readline, WordsAndSettings) {
  const struct {
    std::vector<std::string> args;
    // Order is kept. A lone "-" counts as a file, and after "--" so do words that look like
    // options, as "-q" and "--help" do here.
    std::vector<std::string> files;
    bool quiet;
    Style format;
    // In the order given, from both spellings: "-I a" and "-Ib" give a and b. The third -I takes
    // "-q" as its folder, which is why that row expects quiet to stay false.
    std::vector<std::string> includes;
    // The last -o wins over "x" and takes "--" as its value, so that word does not end the options
    // there.
    std::string outdir;
  } cases[] = {
      {{"game.t"}, {"game.t"}, false, Style::classic, {}, ""},
      {{"-q", "game.t", "--quiet"}, {"game.t"}, true, Style::classic, {}, ""},
      {{"game.t", "-f", "gcc"}, {"game.t"}, false, Style::gcc, {}, ""},
      {{"--format=gcc", "-f", "classic", "g.t"}, {"g.t"}, false, Style::classic, {}, ""},  // the last one holds
      {{"-I", "a", "-Ib", "-I", "-q", "g.t"}, {"g.t"}, false, Style::classic, {"a", "b", "-q"}, ""},  // any next word
      {{"-o", "x", "-o", "--", "g.t"}, {"g.t"}, false, Style::classic, {}, "--"},
      {{"--", "-q", "--help"}, {"-q", "--help"}, false, Style::classic, {}, ""},
      {{"-", "a.t", "b.t"}, {"-", "a.t", "b.t"}, false, Style::classic, {}, ""},  // the run judges the count
      {{}, {}, false, Style::classic, {}, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = readline(c.args);
    const std::string title = testing::PrintToString(c.args);
    // An assertion that ends the test, since the settings below matter only for a line that is to
    // be checked.
    ASSERT_EQ(line.action, Action::check) << title;
    EXPECT_EQ(line.files, c.files) << title;
    EXPECT_EQ(line.settings.quiet, c.quiet) << title;
    EXPECT_EQ(line.settings.format, c.format) << title;
    EXPECT_EQ(line.settings.includes, c.includes) << title;
    EXPECT_EQ(line.settings.outdir, c.outdir) << title;
  }
}

TEST(Readline, CompilerReadingAndItsNames) {
  const struct {
    std::vector<std::string> args;
    // Names only, cut at the first "=": "-DC=x=y" gives "C", and "-D=" gives an empty name that is
    // still kept.
    std::vector<std::string> defines;
  } cases[] = {
      {{"--tads", "g.t"}, {}},
      {{"-D", "__DEBUG", "g.t", "--tads"}, {"__DEBUG"}},  // --tads may come after -D
      {{"--tads", "-DA", "-D", "B=1", "-DC=x=y", "-D", "-q"}, {"A", "B", "C", "-q"}},
      {{"--tads", "-D="}, {""}},
  };
  for (const auto& c : cases) {
    const CommandLine line = readline(c.args);
    const std::string title = testing::PrintToString(c.args);
    ASSERT_EQ(line.action, Action::check) << title;
    EXPECT_TRUE(line.settings.compiler) << title;
    EXPECT_EQ(line.settings.defines, c.defines) << title;
  }
  EXPECT_FALSE(readline({"g.t"}).settings.compiler);
}

// Words are judged from left to right, so "-q --help -x" asks for help before -x is seen. The need
// of -D for --tads is judged only after the last word: "-DX -x --tads" fails on -x, and "-DX
// --help" still gives help.
TEST(Readline, TheFirstRequestOrProblemDecides) {
  const struct {
    std::vector<std::string> args;
    Action action;
    const char* problem;  // its first line
  } cases[] = {
      {{"game.t", "--version", "--help"}, Action::version, ""},
      {{"-q", "--help", "-x"}, Action::help, ""},
      {{"-x", "--help"}, Action::fail, "paldrune: unknown option '-x'\n"},
      {{"-qI", "lib", "g.t"}, Action::fail, "paldrune: unknown option '-qI'\n"},
      {{"--quiet=yes"}, Action::fail, "paldrune: unknown option '--quiet=yes'\n"},
      {{"--format", "gcc"}, Action::fail, "paldrune: unknown option '--format'\n"},
      {{"-fgcc"}, Action::fail, "paldrune: unknown option '-fgcc'\n"},
      {{"-f", "xml", "--help"}, Action::fail, "paldrune: unknown format 'xml'\n"},
      {{"--format="}, Action::fail, "paldrune: unknown format ''\n"},
      {{"g.t", "-f"}, Action::fail, "paldrune: option '-f' needs an argument\n"},
      {{"-I"}, Action::fail, "paldrune: option '-I' needs an argument\n"},
      {{"g.t", "-o"}, Action::fail, "paldrune: option '-o' needs an argument\n"},
      {{"-o", "--help"}, Action::check, ""},  // the folder's name is "--help"
      {{"-D", "X", "g.t"}, Action::fail, "paldrune: -D needs --tads\n"},
      {{"-DX", "-x", "--tads"}, Action::fail, "paldrune: unknown option '-x'\n"},
      {{"-DX", "--help"}, Action::help, ""},
      {{"--tads", "-D"}, Action::fail, "paldrune: option '-D' needs an argument\n"},
  };
  for (const auto& c : cases) {
    const CommandLine line = readline(c.args);
    const std::string title = testing::PrintToString(c.args);
    EXPECT_EQ(line.action, c.action) << title;
    // Rows that do not fail leave the problem text unchecked.
    if (c.action == Action::fail) {
      EXPECT_EQ(line.problem, std::string(c.problem) + "Try 'paldrune --help' for more information.\n") << title;
    }
  }
}

}  // namespace
}  // namespace paldrune
