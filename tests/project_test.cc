// The project file: its lines, where a run finds it, how its options and the
// command line's make one, and whole commands that use it or write it.
#include "cli/project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "report/channel.h"
#include "tests/scratch.h"
#include "tests/golden_inputs.h"
#include "tests/slurp.h"

namespace paldrune {
namespace {

using Action = CommandLine::Action;

TEST(ProjectFile, Lines) {
  using Words = std::vector<std::vector<std::string>>;
  const struct {
    const char* text;
    Words words;
    std::vector<long> numbers;
  } cases[] = {
      {"--tads\n-I lib\ngame.t\n", {{"--tads"}, {"-I", "lib"}, {"game.t"}}, {1, 2, 3}},
      // Comments, blank lines, blanks around a line, CR LF, no last line feed.
      {"# a comment\n\n  \t\r\n\t--tads \r\n  # indented\r\ngame.t", {{"--tads"}, {"game.t"}}, {4, 6}},
      // A byte order mark is no part of the first line.
      {"\xEF\xBB\xBF--tads\n", {{"--tads"}}, {1}},
      // An option is split from its argument only where the argument is
      // the next word; the argument is the rest of the line.
      {"-I  my lib \n-Ilib\n--baseline=base line\n--format gcc\n", {{"-I", "my lib"}, {"-Ilib"}, {"--baseline=base line"}, {"--format", "gcc"}}, {1, 2, 3, 4}},
      {"--tads yes\n-q x\n", {{"--tads yes"}, {"-q x"}}, {1, 2}},  // no argument: one word, an unknown option
      {"my game.t\n", {{"my game.t"}}, {1}},
      {"-I\n", {{"-I"}}, {1}},  // its argument is never the next line
      // After "--", every line names a file.
      {"--\n-I lib\n# not a file\n", {{"--"}, {"-I lib"}}, {1, 2}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<project::Line> lines = project::lines(c.text);
    Words words;
    std::vector<long> numbers;
    for (const project::Line& line : lines) {
      words.push_back(line.words);
      numbers.push_back(line.number);
    }
    EXPECT_EQ(words, c.words) << c.text;
    EXPECT_EQ(numbers, c.numbers) << c.text;
  }
}

TEST(ProjectFile, FoundUpwardToTheRootOrAGitFolder) {
  const struct {
    std::set<std::string> there;  // the paths that name something
    const char* start;
    const char* folder;
    int levels;
  } cases[] = {
      {{"/g/paldrune.conf"}, "/g", "/g", 0},
      {{"/g/paldrune.conf", "/g/sub/paldrune.conf"}, "/g/sub", "/g/sub", 0},  // the nearest
      {{"/g/paldrune.conf"}, "/g/sub/deeper", "/g", 2},
      {{"/paldrune.conf"}, "/g/sub", "/", 2},  // up to the root, whose own counts
      {{"/g/paldrune.conf", "/g/sub/.git"}, "/g/sub/deeper", "", 0},  // a project's top ends the search
      {{"/g/sub/paldrune.conf", "/g/sub/.git"}, "/g/sub/deeper", "/g/sub", 1},  // and its own file counts
      {{}, "/g/sub", "", 0},
      {{"C:/paldrune.conf"}, "C:/games/g", "C:/", 2},
  };
  for (const auto& c : cases) {
    int levels = -1;
    const auto exists = [&c](const std::string& path) { return c.there.count(path) != 0; };
    EXPECT_EQ(project::find(c.start, exists, levels), c.folder) << c.start;
    EXPECT_EQ(levels, c.levels) << c.start;
  }
}

TEST(ProjectFile, CommandLinePathsRebased) {
  const struct {
    const char* workdir;
    const char* folder;
    const char* base;
  } within[] = {
      {"/g", "/g", ""},
      {"/g/sub", "/g", "sub"},
      {"/g/sub/deeper", "/g", "sub/deeper"},
      {"/gx", "/g", "/gx"},  // beside it, not below it
      {"/other", "/g", "/other"},
      {"/g", "/", "g"},
  };
  for (const auto& c : within) EXPECT_EQ(project::within(c.workdir, c.folder), c.base) << c.workdir;
  const struct {
    const char* path;
    const char* base;
    const char* rebased;
  } paths[] = {
      {"x.t", "", "x.t"},
      {"x.t", "sub", "sub/x.t"},
      {"../lib", "sub", "sub/../lib"},
      {"/abs/x.t", "sub", "/abs/x.t"},
      {"x.t", "/other", "/other/x.t"},
      {"", "sub", "sub"},  // the working directory itself
  };
  for (const auto& c : paths) EXPECT_EQ(project::rebased(c.path, c.base), c.rebased) << c.path;
}

TEST(ProjectFile, ItsOptionsFirstTheCommandLinesAfter) {
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* base;
    std::vector<std::string> files;
    Style format;
    bool compiler;
    std::vector<std::string> includes;
    std::vector<std::string> defines;
  } cases[] = {
      {"-f gcc\n--tads\ngame.t\n", {}, "", {"game.t"}, Style::gcc, true, {}, {}},
      // A single-valued option of the command line wins; a repeatable one
      // adds, after the file's.
      {"-f gcc\n-I lib\n-D A\n--tads\ngame.t\n", {"-f", "json", "-I", "more", "-DB"}, "", {"game.t"}, Style::json, true,
       {"lib", "more"}, {"A", "B"}},
      // A file of the command line replaces the main file.
      {"game.t\n", {"other.t"}, "", {"other.t"}, Style::classic, false, {}, {}},
      // --classic undoes the file's --tads, and the file's -D is then a
      // problem (below); the command line's --tads lets the file's -D be.
      {"-D X\n", {"--tads"}, "", {}, Style::classic, true, {}, {"X"}},
      // From a subfolder: the command line's paths are taken from there,
      // the file's from its own folder.
      {"-I lib\ngame.t\n", {"-I", "extra", "-o", "out", "x.t"}, "sub", {"sub/x.t"}, Style::classic, false,
       {"lib", "sub/extra"}, {}},
      {"game.t\n", {"-", "/abs/y.t"}, "sub", {"-", "/abs/y.t"}, Style::classic, false, {}, {}},
      // After a line "--", each line names a file, as --init writes a main
      // file whose name begins with '-'.
      {"--tads\n--\n-game.t\n", {}, "", {"-game.t"}, Style::classic, true, {}, {}},
      {"--\n-I lib\n", {}, "", {"-I lib"}, Style::classic, false, {}, {}},
  };
  for (const auto& c : cases) {
    const CommandLine line = project::withproject("paldrune.conf", project::lines(c.text), c.args, c.base);
    const std::string title = std::string(c.text) + testing::PrintToString(c.args);
    ASSERT_EQ(line.action, Action::check) << title << line.problem;
    EXPECT_EQ(line.files, c.files) << title;
    EXPECT_EQ(line.settings.format, c.format) << title;
    EXPECT_EQ(line.settings.compiler, c.compiler) << title;
    EXPECT_EQ(line.settings.includes, c.includes) << title;
    EXPECT_EQ(line.settings.defines, c.defines) << title;
  }
  EXPECT_EQ(project::withproject("p", project::lines("-o out\n"), {"-o", "mine"}, "sub").settings.outdir, "sub/mine");
  EXPECT_EQ(project::withproject("p", project::lines("-o out\n"), {}, "sub").settings.outdir, "out");
}

TEST(ProjectFile, EachProblemWithItsPlace) {
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* problem;  // its first line
  } cases[] = {
      {"--tads\n\n# c\n--tadz\n", {}, "paldrune: paldrune.conf:4: unknown option '--tadz'\n"},
      {"-f xml\n", {}, "paldrune: paldrune.conf:1: unknown format 'xml'\n"},
      {"-I\ngame.t\n", {}, "paldrune: paldrune.conf:1: option '-I' needs an argument\n"},
      {"--tads yes\n", {}, "paldrune: paldrune.conf:1: unknown option '--tads yes'\n"},
      {"--ignore no-such-code\n", {}, "paldrune: paldrune.conf:1: --ignore: unknown code 'no-such-code'; the codes are"},
      // What only the command line may ask for.
      {"--help\n", {}, "paldrune: paldrune.conf:1: option '--help' is for the command line, not a project file\n"},
      {"--explain=too-few-arguments\n", {},
       "paldrune: paldrune.conf:1: option '--explain' is for the command line, not a project file\n"},
      {"--config other.conf\n", {},
       "paldrune: paldrune.conf:1: option '--config' is for the command line, not a project file\n"},
      {"--init\n", {}, "paldrune: paldrune.conf:1: option '--init' is for the command line, not a project file\n"},
      {"--verb take\n", {}, "paldrune: paldrune.conf:1: option '--verb' is for the command line, not a project file\n"},
      {"--verbs\n", {}, "paldrune: paldrune.conf:1: option '--verbs' is for the command line, not a project file\n"},
      // The checks between options, on both together.
      {"-D X\n--tads\n", {"--classic"}, "paldrune: -D needs --tads\n"},
      {"--baseline=b\n", {}, "paldrune: --baseline needs --format gcc, json or sarif\n"},
      {"-f gcc\n", {"--baseline=b", "-f", "classic"}, "paldrune: --baseline needs --format gcc, json or sarif\n"},
      // The command line's own problems have no place.
      {"--tads\n", {"-x"}, "paldrune: unknown option '-x'\n"},
  };
  for (const auto& c : cases) {
    const CommandLine line = project::withproject("paldrune.conf", project::lines(c.text), c.args, "");
    EXPECT_EQ(line.action, Action::fail) << c.text;
    EXPECT_EQ(line.problem.substr(0, std::string(c.problem).size()), c.problem) << c.text;
    EXPECT_NE(line.problem.find("Try 'paldrune --help' for more information.\n"), std::string::npos) << c.text;
  }
}

// A whole command in the working directory, its console, standard error and
// status.
struct Ran {
  int status = 0;
  std::string console;
  std::string errors;
};

Ran run(const std::vector<std::string>& args, const CommandEnvironment& environment = {}) {
  Ran ran;
  {
    Channel console;
    console.capture(&ran.console);
    Channel diagnostics;
    diagnostics.capture(&ran.errors);
    ran.status = command(args, console, diagnostics, environment);
  }
  return ran;
}

// The example game copied to a scratch folder that is a project's top (it
// holds .git), with a folder sub below it.
class ExampleProject : public testing::Test {
 protected:
  void SetUp() override {
    if (!scratch_.ready()) GTEST_SKIP() << "no scratch folder";
    const fs::path examples = EXAMPLES_DIR;
    if (!fs::exists(examples / "game.t")) GTEST_SKIP() << "no example game at " << examples;
    // File by file: one copy of the whole tree into a folder that is there
    // fails with some libraries.
    for (const auto& entry : fs::recursive_directory_iterator(examples)) {
      const fs::path to = scratch_.dir() / entry.path().lexically_relative(examples);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else {
        fs::copy_file(entry.path(), to);
      }
    }
    fs::create_directory(scratch_.dir() / ".git");
    fs::create_directory(scratch_.dir() / "sub");
  }
  // The report files of the last run, in the project's folder.
  std::string reports() const {
    return slurp(scratch_.dir() / "PALDRUNE.LST") + "\n--\n" + slurp(scratch_.dir() / "PALDRUNE.ERR");
  }
  ScratchCwd scratch_;
};

TEST_F(ExampleProject, InitThenAloneIsTheCompilerReadingOfTheGame) {
  const Ran init = run({"--init"});
  ASSERT_EQ(init.status, 0) << init.errors;
  EXPECT_EQ(init.console, "paldrune: wrote paldrune.conf for the game game.t\n");
  const std::string written = slurp(scratch_.dir() / "paldrune.conf");
  EXPECT_NE(written.find("\n--tads\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\ngame.t\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("\n-I "), std::string::npos) << written;  // its includes are here

  const Ran wanted = run({"--no-config", "--tads", "game.t"});
  const std::string wantedreports = reports();
  ASSERT_EQ(wanted.status, 2);
  const Ran alone = run({});
  EXPECT_EQ(alone.status, wanted.status);
  EXPECT_EQ(alone.console, wanted.console);
  EXPECT_EQ(alone.errors, wanted.errors);
  EXPECT_EQ(reports(), wantedreports);

  // From a subfolder: the same run, in the project's folder, which the
  // editor format tells.
  fs::remove(scratch_.dir() / "PALDRUNE.LST");
  fs::current_path(scratch_.dir() / "sub");
  const Ran below = run({});
  EXPECT_EQ(below.status, wanted.status);
  EXPECT_EQ(below.console, wanted.console);
  EXPECT_EQ(reports(), wantedreports);
  EXPECT_FALSE(fs::exists(scratch_.dir() / "sub" / "PALDRUNE.LST"));
  EXPECT_EQ(fs::current_path(), scratch_.dir() / "sub");  // back where it was

  fs::current_path(scratch_.dir());
  const Ran gcc = run({"--no-config", "--tads", "-f", "gcc", "game.t"});
  fs::current_path(scratch_.dir() / "sub");
  const Ran gccbelow = run({"-f", "gcc"});
  const std::string folder = fs::canonical(scratch_.dir()).generic_string();
  EXPECT_EQ(gccbelow.console, "paldrune: Entering directory '" + folder + "'\n" + gcc.console +
                                  "paldrune: Leaving directory '" + folder + "'\n");
  // Where the run is in the project's folder, no such lines.
  fs::current_path(scratch_.dir());
  EXPECT_EQ(run({"-f", "gcc"}).console, gcc.console);

  // A second --init leaves the file as it is.
  const Ran again = run({"--init"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.errors, "paldrune: paldrune.conf exists already; it is left as it is\n");
  EXPECT_EQ(slurp(scratch_.dir() / "paldrune.conf"), written);
}

TEST_F(ExampleProject, NoConfigAndTheEnvironmentReadNone) {
  ASSERT_TRUE(put(scratch_.dir() / "paldrune.conf", "--tads\n--tadz\ngame.t\n"));
  fs::current_path(scratch_.dir() / "sub");
  const Ran broken = run({});
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.errors,
            "paldrune: ../paldrune.conf:2: unknown option '--tadz'\nTry 'paldrune --help' for more information.\n");
  fs::current_path(scratch_.dir());
  const Ran wanted = run({"--no-config", "game.t"});
  EXPECT_EQ(wanted.status, 2);
  CommandEnvironment none;
  none.noconfig = true;
  const Ran quiet = run({"game.t"}, none);
  EXPECT_EQ(quiet.status, wanted.status);
  EXPECT_EQ(quiet.console, wanted.console);
  // --config names another file, whatever is found upward.
  ASSERT_TRUE(put(scratch_.dir() / "sub" / "other.conf", "-f gcc\n../game.t\n"));
  const Ran other = run({"--config", "sub/other.conf"});
  EXPECT_EQ(other.console.rfind("paldrune: Entering directory", 0), 0u) << other.console << other.errors;
  const Ran unread = run({"--config", "nothere.conf", "game.t"});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.errors.rfind("paldrune: cannot read project file nothere.conf: ", 0), 0u) << unread.errors;
}

// --init's guess of the main file and of the folders of the includes.
TEST(ProjectInit, GuessesTheMainFileAndTheIncludeFolders) {
  const struct {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> args;
    int status;
    const char* said;      // the start of what it says (console, then errors)
    const char* contains;  // lines of the file written ("" none written)
  } cases[] = {
      {{{"game.t", "#include <adv.t>\n# include \"STD.T\"\n#include \"gone.t\"\n"},
        {"lib/adv.t", "#include \"more.t\"\n"},
        {"lib/tads/more.t", ""},
        {"lib/std.t", ""},
        {".hidden/more.t", ""}},
       {},
       0,
       "paldrune: wrote paldrune.conf for the game game.t\n",
       "\n--tads\n\n# Folders searched for included files.\n-I lib\n-I lib/tads\n\n"
       "# Included, but found in no folder here:\n#   gone.t\n"},
      {{{"a.t", ""}, {"b.t", "#include \"C.T\"\n"}, {"c.t", ""}}, {}, 1,
       "paldrune: cannot tell the main file among a.t, b.t; name it: paldrune --init FILE\n", ""},
      {{{"a.t", "#include \"b.t\"\n"}, {"b.t", "#include \"a.t\"\n"}}, {}, 1,
       "paldrune: cannot tell the main file among a.t, b.t;", ""},
      {{{"a.t", ""}, {"b.t", ""}}, {"b.t", "-f", "gcc"}, 0, "paldrune: wrote paldrune.conf for the game b.t\n",
       "\n# Given to paldrune --init.\n-f gcc\n"},
      {{{"a.t", ""}}, {"nothere.t"}, 1, "paldrune: no file nothere.t here to be the main file\n", ""},
      {{{"notes.txt", ""}}, {}, 1, "paldrune: no .t file in this folder", ""},
  };
  for (const auto& c : cases) {
    ScratchCwd scratch;
    ASSERT_TRUE(scratch.ready());
    for (const auto& [name, text] : c.files) {
      fs::create_directories((scratch.dir() / name).parent_path());
      ASSERT_TRUE(put(scratch.dir() / name, text));
    }
    std::vector<std::string> args{"--init"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Ran ran = run(args);
    const std::string title = c.files.front().first + testing::PrintToString(c.args);
    EXPECT_EQ(ran.status, c.status) << title;
    EXPECT_EQ((ran.console + ran.errors).substr(0, std::string(c.said).size()), c.said) << title << ran.errors;
    const bool written = fs::exists(scratch.dir() / "paldrune.conf");
    EXPECT_EQ(written, *c.contains != '\0') << title;
    if (written) {
      EXPECT_NE(slurp(scratch.dir() / "paldrune.conf").find(c.contains), std::string::npos) << title;
    }
  }
}

// A paldrune.conf that is a link, even one that leads nowhere, is not
// written through.
TEST(ProjectInit, NoWriteThroughALink) {
  ScratchCwd scratch;
  ASSERT_TRUE(scratch.ready());
  ASSERT_TRUE(put(scratch.dir() / "game.t", ""));
  std::error_code error;
  fs::create_symlink(scratch.dir() / "elsewhere.conf", scratch.dir() / "paldrune.conf", error);
  if (error) GTEST_SKIP() << "no link made here: " << error.message();
  const Ran ran = run({"--init"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.errors, "paldrune: paldrune.conf exists already; it is left as it is\n");
  EXPECT_FALSE(fs::exists(scratch.dir() / "elsewhere.conf"));
}

}  // namespace
}  // namespace paldrune
