// The compiler reading's conditionals: which lines of a run of directives
// are read, and which names are defined after them.
#include "run/conditionals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace paldrune {
namespace {

// Feeds `lines` to one file's conditionals; the marks of the lines that are
// read ('r') or not ('-'), taken after each line, and the names defined at
// the end.
std::string reading(const std::vector<std::string>& lines, std::set<std::string>& defined) {
  Conditionals c(defined);
  std::string marks;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '#') c.directive(kCompiler, line.c_str());
    marks += c.reading() ? 'r' : '-';
  }
  return marks;
}

TEST(Conditionals, Table) {
  const struct {
    const char* title;
    std::vector<std::string> lines;
    std::set<std::string> before;
    const char* marks;
    std::set<std::string> after;
  } cases[] = {
      {"ifdef of a name not defined", {"#ifdef X\n", "a", "#else\n", "b", "#endif\n", "c"}, {}, "--rrrr", {}},
      {"ifdef of a defined name", {"#ifdef X\n", "a", "#else\n", "b", "#endif\n"}, {"X"}, "rr--r", {"X"}},
      {"ifndef", {"#ifndef X\n", "a", "#endif\n"}, {}, "rrr", {}},
      {"define, then ifdef", {"#define X 1\n", "#ifdef X\n", "a", "#endif\n"}, {}, "rrrr", {"X"}},
      {"undef", {"#undef X\n", "#ifdef X\n", "a", "#endif\n"}, {"X"}, "r--r", {}},
      {"no define while not reading", {"#ifdef X\n", "#define Y\n", "#undef Z\n", "#endif\n"}, {"Z"}, "---r", {"Z"}},
      {"nested in a false part", {"#ifdef X\n", "#ifndef X\n", "a", "#else\n", "b", "#endif\n", "c", "#endif\n", "d"},
       {}, "-------rr", {}},
      {"nested in a true part", {"#ifndef X\n", "#ifdef Y\n", "a", "#else\n", "b", "#endif\n", "#endif\n"}, {},
       "r--rrrr", {}},
      {"else and endif with none open", {"#else\n", "a", "#endif\n", "b"}, {}, "rrrr", {}},
      {"any case, blanks and tabs", {"# \tIfDef\tX \n", "a", "#ENDIF\n"}, {"X"}, "rrr", {"X"}},
      // "ifdefX" is no conditional; "#ifdef2 X" asks for the name "2".
      {"the word ends at a byte that is no letter", {"#ifdefX\n", "#ifdef2 X\n", "a", "#endif\n"}, {"X"}, "r--r", {"X"}},
      {"an empty name is not defined", {"#ifdef\n", "a", "#endif\n", "#ifndef \n", "b", "#endif\n"}, {}, "--rrrr", {}},
      {"names are case-sensitive", {"#ifdef x\n", "a", "#endif\n"}, {"X"}, "--r", {"X"}},
      {"other directives change nothing", {"#if 0\n", "a", "#elif 1\n", "#include \"x.t\"\n"}, {}, "rrrr", {}},
      {"the name ends at a blank", {"#define A B\n", "#ifdef A\n", "x", "#endif\n"}, {}, "rrrr", {"A"}},
  };
  for (const auto& c : cases) {
    std::set<std::string> defined = c.before;
    EXPECT_EQ(reading(c.lines, defined), c.marks) << c.title;
    EXPECT_EQ(defined, c.after) << c.title;
  }
}

}  // namespace
}  // namespace paldrune
