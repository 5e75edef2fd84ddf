// Reading the command line: which words are options and files, what the
// options set, and which problem or request decides when there are several.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paldrune {
namespace {

using Action = CommandLine::Action;

// Options and file names may mix in any order: in {"-q", "game.t", "--quiet"} both spellings count
// though a file stands between them. A "--" ends the options, so the words after it are files even
// when they begin with a dash, and a single "-" is a file name too.
TEST(Readline, WordsAndSettings) {
  // With no format option the expected format is Style::classic, with no -o the expected folder is
  // "". A row that leaves an option out thus also checks its default.
  const struct {
    // The words after the program's name: the first row's only word is already a file.
    std::vector<std::string> args;
    std::vector<std::string> files;
    bool quiet;
    Style format;
    // Include folders add up in the order given, while format and outdir keep just the last value.
    // In {"-I", "a", "-Ib", "-I", "-q", "g.t"} the third -I takes "-q" as its folder, so the list
    // is a, b, -q and quiet stays false.
    std::vector<std::string> includes;
    // The row {"-o", "x", "-o", "--", "g.t"} expects "--" here: the second -o takes that word as
    // its argument before it could end the options, and replaces "x".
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
    // The rows have no titles, so the words themselves, printed as a list, say which row failed.
    const std::string title = testing::PrintToString(c.args);
    // A failed ASSERT leaves the whole test, so the rows after it are not run; the EXPECT lines
    // below let the rest go on. The last row, with no words at all, must pass here too: a missing
    // file is no problem to readline().
    ASSERT_EQ(line.action, Action::check) << title;
    EXPECT_EQ(line.files, c.files) << title;
    EXPECT_EQ(line.settings.quiet, c.quiet) << title;
    EXPECT_EQ(line.settings.format, c.format) << title;
    EXPECT_EQ(line.settings.includes, c.includes) << title;
    EXPECT_EQ(line.settings.outdir, c.outdir) << title;
  }
}

// An option that takes an argument takes it as GNU getopt does: in the same
// word (-fgcc, --format=gcc) or as the next word (-f gcc, --format gcc).
TEST(Readline, ArgumentInTheWordOrTheNext) {
  // The rows leave out the file to check, which the loop adds to each of them, so they show
  // options and their arguments alone.
  const struct {
    std::vector<std::string> args;
    Style format;
    std::string outdir;
    std::vector<std::string> includes;
    // Rows that name a baseline to read or write also choose gcc or json, because with the classic
    // format readline() refuses both options. The last row gives the format after the baseline, so
    // that check has to wait until the whole line is read.
    std::string baseline;
    std::string writebaseline;
  } cases[] = {
      {{"--format", "gcc"}, Style::gcc, "", {}, "", ""},
      {{"--format=json"}, Style::json, "", {}, "", ""},
      {{"-f", "sarif"}, Style::sarif, "", {}, "", ""},
      {{"-fgcc"}, Style::gcc, "", {}, "", ""},
      {{"-fgcc", "--format", "classic"}, Style::classic, "", {}, "", ""},  // the last one holds
      {{"-oout"}, Style::classic, "out", {}, "", ""},
      {{"-o", "out"}, Style::classic, "out", {}, "", ""},
      {{"-o-q"}, Style::classic, "-q", {}, "", ""},
      {{"-I", "a", "-Ib", "-I-q"}, Style::classic, "", {"a", "b", "-q"}, "", ""},
      {{"-f", "gcc", "--baseline", "b.txt"}, Style::gcc, "", {}, "b.txt", ""},
      {{"-f", "gcc", "--baseline=b.txt"}, Style::gcc, "", {}, "b.txt", ""},
      {{"-f", "gcc", "--baseline", "--x=y"}, Style::gcc, "", {}, "--x=y", ""},  // any next word
      {{"-fjson", "--write-baseline", "w.txt"}, Style::json, "", {}, "", "w.txt"},
      {{"-fjson", "--write-baseline=a=b"}, Style::json, "", {}, "", "a=b"},  // the first '=' ends the name
      // The form that the complaint about a baseline without a format names.
      {{"--baseline", "b.txt", "--format", "gcc"}, Style::gcc, "", {}, "b.txt", ""},
  };
  for (const auto& c : cases) {
    // The rows are const, so the file name goes onto a copy.
    std::vector<std::string> args = c.args;
    // The file comes last, where an option that wrongly looked for its argument in the next word
    // would swallow it: if -oout did so, no file would be left.
    args.push_back("g.t");
    const CommandLine line = readline(args);
    const std::string title = testing::PrintToString(args);
    // The problem's text is shown on failure, since it names the word that readline() stumbled on.
    ASSERT_EQ(line.action, Action::check) << title << ": " << line.problem;
    // Exactly one file means that each option took its own argument and no more: had "--format
    // gcc" left its second word behind, the files would be gcc and g.t.
    EXPECT_EQ(line.files, std::vector<std::string>{"g.t"}) << title;
    EXPECT_EQ(line.settings.format, c.format) << title;
    EXPECT_EQ(line.settings.outdir, c.outdir) << title;
    EXPECT_EQ(line.settings.includes, c.includes) << title;
    EXPECT_EQ(line.settings.baseline, c.baseline) << title;
    // No row sets both baselines, so checking the two fields in every row also shows that neither
    // option writes to the other's field.
    EXPECT_EQ(line.settings.writebaseline, c.writebaseline) << title;
  }
}

// A -D keeps the name alone: the text from the first '=' on is dropped, so -DC=x=y gives "C" and
// -D= gives an empty name. As with -I, a separate -D takes any next word, here "-q". Two of the
// rows name no file and must still end as a check.
TEST(Readline, CompilerReadingAndItsNames) {
  const struct {
    std::vector<std::string> args;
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
  // All the rows above give --tads, so this line is what shows that the setting is off without it.
  EXPECT_FALSE(readline({"g.t"}).settings.compiler);
}

// Words are judged from left to right, and --help, --version or a bad word ends the reading at
// once. Rules about the line as a whole come after: {"-DX", "--help"} is a request for help
// although -D lacks --tads, and {"-DX", "-x", "--tads"} fails for -x. --init does not end the
// reading, so a later -x or --help still decides.
TEST(Readline, TheFirstRequestOrProblemDecides) {
  // Empty arguments differ by option: --baseline= counts as having no argument, while --format=,
  // --max-warnings= and --jobs= go on to the check of the value, which quotes ''. The warning
  // count of twenty nines is above the largest 64-bit number, 18446744073709551615, and must be
  // refused, not wrapped or cut to fit.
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
      {{"--format", "xml"}, Action::fail, "paldrune: unknown format 'xml'\n"},
      {{"-fxml"}, Action::fail, "paldrune: unknown format 'xml'\n"},
      {{"--format", "--help"}, Action::fail, "paldrune: unknown format '--help'\n"},  // the next word, whatever it is
      {{"g.t", "--format"}, Action::fail, "paldrune: option '--format' needs an argument\n"},
      {{"--formats=gcc"}, Action::fail, "paldrune: unknown option '--formats=gcc'\n"},
      {{"--form", "gcc"}, Action::fail, "paldrune: unknown option '--form'\n"},  // no abbreviations
      {{"--tads=yes"}, Action::fail, "paldrune: unknown option '--tads=yes'\n"},
      {{"-fgcc", "--baseline"}, Action::fail, "paldrune: option '--baseline' needs an argument\n"},
      {{"-fgcc", "--baseline="}, Action::fail, "paldrune: option '--baseline' needs an argument\n"},
      {{"-fgcc", "--write-baseline", ""}, Action::fail, "paldrune: option '--write-baseline' needs an argument\n"},
      {{"--baseline", "b.txt", "g.t"}, Action::fail, "paldrune: --baseline needs --format gcc, json or sarif\n"},
      {{"--write-baseline=w", "-o", "d"}, Action::fail,
       "paldrune: --write-baseline needs --format gcc, json or sarif\n"},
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
      // A count of warnings: decimal digits alone, and only where warnings
      // are listed as findings.
      {{"-fgcc", "--max-warnings", "0", "g.t"}, Action::check, ""},
      {{"-fjson", "--max-warnings=12", "g.t"}, Action::check, ""},
      {{"-fgcc", "--max-warnings"}, Action::fail, "paldrune: option '--max-warnings' needs an argument\n"},
      {{"-fgcc", "--max-warnings="}, Action::fail, "paldrune: --max-warnings takes a count of warnings, not ''\n"},
      {{"-fgcc", "--max-warnings", "-1"}, Action::fail,
       "paldrune: --max-warnings takes a count of warnings, not '-1'\n"},
      {{"-fgcc", "--max-warnings=+2"}, Action::fail, "paldrune: --max-warnings takes a count of warnings, not '+2'\n"},
      {{"-fgcc", "--max-warnings=1x"}, Action::fail, "paldrune: --max-warnings takes a count of warnings, not '1x'\n"},
      {{"-fgcc", "--max-warnings=99999999999999999999"}, Action::fail,
       "paldrune: --max-warnings takes a count of warnings, not '99999999999999999999'\n"},
      {{"--max-warnings", "0", "g.t"}, Action::fail,
       "paldrune: --max-warnings needs --tads or --format gcc, json or sarif\n"},
      {{"--tads", "--max-warnings", "0", "g.t"}, Action::check, ""},
      // A count of threads.
      {{"-j", "4", "g.t"}, Action::check, ""},
      {{"-j1", "--jobs=16", "g.t"}, Action::check, ""},
      {{"-j", "0", "g.t"}, Action::fail, "paldrune: -j takes a count of threads, 1 or more, not '0'\n"},
      {{"--jobs=x", "g.t"}, Action::fail, "paldrune: --jobs takes a count of threads, 1 or more, not 'x'\n"},
      {{"--jobs=", "g.t"}, Action::fail, "paldrune: --jobs takes a count of threads, 1 or more, not ''\n"},
      // The project file's options, and --init, which writes one.
      {{"--tads", "--classic", "-DX", "g.t"}, Action::fail, "paldrune: -D needs --tads\n"},  // --classic undoes it
      {{"--classic", "--tads", "-DX", "g.t"}, Action::check, ""},
      {{"--config"}, Action::fail, "paldrune: option '--config' needs an argument\n"},
      {{"--config="}, Action::fail, "paldrune: option '--config' needs an argument\n"},
      {{"--config=p.conf", "--no-config", "g.t"}, Action::check, ""},
      {{"--configs=p.conf"}, Action::fail, "paldrune: unknown option '--configs=p.conf'\n"},
      {{"--init"}, Action::init, ""},
      {{"--init", "-x"}, Action::fail, "paldrune: unknown option '-x'\n"},
      {{"--init", "--help"}, Action::help, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = readline(c.args);
    const std::string title = testing::PrintToString(c.args);
    EXPECT_EQ(line.action, c.action) << title;
    // The problem is compared for failing rows alone; the "" in the other rows is not checked.
    if (c.action == Action::fail) {
      // The whole text is compared, so the problem must be one line and then the hint, each with
      // its line feed. A change to the hint's wording has to be made here and in the verb index
      // test.
      EXPECT_EQ(line.problem, std::string(c.problem) + "Try 'paldrune --help' for more information.\n") << title;
    }
  }
}

// The verb index: --verbs, and --verb WORD in either form, which asks for
// one word's verbs wherever --verbs stands; SARIF cannot be given with it,
// and what judges a check's findings is not used.
TEST(Readline, TheVerbIndex) {
  using Mode = Settings::Mode;
  const struct {
    std::vector<std::string> args;
    // In rows that expect a problem this is a filler, as the loop leaves them before it looks at
    // the mode.
    Mode mode;
    // The word is kept as given, space included: "--verb=pick up" is one element of args and gives
    // "pick up".
    const char* word;
    const char* problem;  // its first line, "" for none
  } cases[] = {
      {{"g.t"}, Mode::check, "", ""},
      {{"--verbs", "g.t"}, Mode::verbs, "", ""},
      {{"--verb", "take", "g.t"}, Mode::verb, "take", ""},
      {{"--verb=pick up", "g.t"}, Mode::verb, "pick up", ""},
      {{"--verb", "--verbs", "g.t"}, Mode::verb, "--verbs", ""},  // any next word
      {{"--verb=a", "--verbs", "--verb", "b", "g.t"}, Mode::verb, "b", ""},  // the last word holds
      {{"--verbs", "-f", "gcc", "--tads", "-q", "-o", "d", "g.t"}, Mode::verbs, "", ""},
      {{"--verbs", "-f", "json", "g.t"}, Mode::verbs, "", ""},
      {{"g.t", "--verb"}, Mode::check, "", "paldrune: option '--verb' needs an argument\n"},
      {{"--verb=", "g.t"}, Mode::check, "", "paldrune: option '--verb' needs an argument\n"},
      {{"--verbs=take", "g.t"}, Mode::check, "", "paldrune: unknown option '--verbs=take'\n"},
      {{"--verbs", "-f", "sarif", "g.t"}, Mode::check, "", "paldrune: --format sarif cannot be given with --verbs\n"},
      {{"-fsarif", "--verb", "x", "g.t"}, Mode::check, "", "paldrune: --format sarif cannot be given with --verb\n"},
      // What judges a check's findings is left unused by the index (a
      // project file may well give it), and needs no machine format there.
      {{"--verbs", "-fgcc", "--baseline", "b", "g.t"}, Mode::verbs, "", ""},
      {{"--verbs", "--write-baseline", "w", "g.t"}, Mode::verbs, "", ""},
      {{"--verb", "x", "-fjson", "--ignore", "io-form", "g.t"}, Mode::verb, "x", ""},
      {{"--verbs", "--select=io-form", "g.t"}, Mode::verbs, "", ""},
      {{"--verbs", "--max-warnings", "0", "g.t"}, Mode::verbs, "", ""},
      {{"--verbs", "-DX", "g.t"}, Mode::check, "", "paldrune: -D needs --tads\n"},
  };
  for (const auto& c : cases) {
    const CommandLine line = readline(c.args);
    const std::string title = testing::PrintToString(c.args);
    // Here the problem, not an action, tells the two sorts of row apart: a row with a text must
    // fail, a row with "" must be accepted.
    if (*c.problem != '\0') {
      EXPECT_EQ(line.action, Action::fail) << title;
      EXPECT_EQ(line.problem, std::string(c.problem) + "Try 'paldrune --help' for more information.\n") << title;
      continue;
    }
    ASSERT_EQ(line.action, Action::check) << title << ": " << line.problem;
    EXPECT_EQ(line.files, std::vector<std::string>{"g.t"}) << title;
    // In {"--verb=a", "--verbs", "--verb", "b", "g.t"} the --verbs in the middle must not widen
    // the request back to all verbs, and "b" then replaces "a": the mode is verb and the word "b".
    EXPECT_EQ(line.settings.mode, c.mode) << title;
    EXPECT_EQ(line.settings.verbword, c.word) << title;
  }
}

}  // namespace
}  // namespace paldrune
