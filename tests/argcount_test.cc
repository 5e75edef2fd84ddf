#include "scan/scanner.h"
#include "verbs/argcount.h"

#include <gtest/gtest.h>

#include <string>

namespace paldrune {
namespace {

TEST(Argcount, Table) {
  const struct {
    const char* text;
    long expected;
  } cases[] = {
      {"Take;\n", -1},
      {"x) y\n", -1},
      {") (\n", -2},
      {"()", 0},
      {"( )", 0},
      {"(actor)", 1},
      {"(actor, obj)", 2},
      {"(actor,obj)", 2},
      {"( actor , obj )", 2},
      {"(actor, dobj, iobj)", 3},
      {"(actor,)", 1},
      {"(a,,b)", 2},
      {"(actor, 'x')", 1},
      {"(a b)", 1},
      {"(1)", 0},
      {"(1, actor)", 0},
      {"(_x, y)", 0},
      {"(obj1)", 1},
      {"(obj12)", -3},
      {"(obj_1)", -3},
      {"(actor, 1)", -3},
      {"(actor,1)", -3},
      {"(\tactor)", 0},
      {"(a\t1)", -3},
      {"(\xe9x)", 0},
      {"(a\xe9" "1)", -3},
      {"Take; x.foo(a, b)", 2},
      {"(a(b), c)", 1},
      {"(actor", -2},
  };
  for (const auto& c : cases) EXPECT_EQ(argcount(kClassic, c.text).value(), c.expected) << c.text;
}

// The compiler's reading of a list, from just after the action name, beside
// the classic count of the same text.
TEST(Arglist, CompilerReading) {
  const struct {
    const char* text;
    long compiler;
    long classic;
  } cases[] = {
      // Where the list begins: only at a '(' after blanks.
      {"(actor)", 1, 1},
      {" (actor)", 1, 1},
      {"\t(actor)", 1, 1},
      {" = { foo(x); }", -1, 1},
      {" = f(actor)", -1, 1},
      {" /* c */ (actor)", -1, 1},
      {";", -1, -1},
      {"", -1, -1},
      // The count: top-level commas.
      {"(actor, self.attachedto[1])", 2, -3},
      {"(actor, 'x')", 2, 1},
      {"(a(b), c)", 2, 1},
      {"(_x, y)", 2, 0},
      {"(actor,)", 2, 1},
      {"(a,,b)", 3, 2},
      {"(,)", 2, 0},
      {"( )", 0, 0},
      {"()", 0, 0},
      {"(\t)", 0, 0},
      {"(/* c */)", 0, 0},
      {"( /* a, b */ )", 0, 0},
      {"(a\t,\tb)", 2, 1},
      {"(f(x, y), g[2, 3], h)", 3, 2},
      {"(a, ')', b)", 3, 1},
      {"(a, '(')", 2, 1},
      {"(a, \"x, (y\")", 2, 1},
      {"(a, '\\'', b)", 3, 2},
      {"(\"x\\\"y\", b)", 2, 0},
      {"(a, /* ) */ b)", 2, 1},
      {"(a, b) // c", 2, 2},
      {"(a, b) x(c, d, e)", 2, 2},
      // Illegal object names: a top-level argument that begins with a digit.
      {"(actor, 1)", -3, -3},
      {"(1)", -3, 0},
      {"( 1)", -3, -3},
      {"(_1)", 1, -3},
      {"(actor, /* c */ 1)", -3, -3},
      {"(actor,1x)", -3, -3},
      {"(obj12)", 1, -3},
      {"(actor_1)", 1, -3},
      {"(x[1])", 1, -3},
      {"((1))", 1, -3},
      {"(a, '1')", 2, -3},
      {"(a, -1)", 2, -3},
      // Unclosed lists, which go before illegal names.
      {"(actor", -2, -2},
      {"(1", -2, -2},
      {"(actor\n", -2, -2},
      {"(a[b)]", -2, 1},
      {"(a])", -2, 1},
      {"(a, (b)", -2, 1},
      {"(a, \"b)", -2, 1},
      {"(a, 'b)", -2, 1},
      {"(a /* b) */", -2, 1},
      {"(a, // b)", -2, 1},
      {"(1, // b)", -2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arglist(kCompiler, c.text).value(), c.compiler) << c.text;
    EXPECT_EQ(countargs(kCompiler, c.text, 0).value(), c.compiler) << c.text;
    EXPECT_EQ(countargs(kClassic, c.text, 0).value(), c.classic) << c.text;
  }
}

// Where the call text ends: at the list's own ')' in the compiler reading,
// at the first ')' in the classic one. The name is passed over only in the
// compiler reading, whose list follows it.
TEST(Arglist, ClosingParenthesis) {
  const struct {
    const char* text;
    std::size_t name;
    long compiler;  // offset of the ')'
    long classic;
  } cases[] = {
      {"Take(actor)", 4, 10, 10},
      {"Take(f(x)) + 1", 4, 9, 8},
      {"Take(a, ')', b);", 4, 14, 9},
      {"Take(a, /* ) */ b))", 4, 17, 11},
      {"Take(a[b], c) )", 4, 12, 12},
  };
  for (const auto& c : cases) {
    const char* close = nullptr;
    EXPECT_TRUE(countargs(kCompiler, c.text, c.name, &close).counted()) << c.text;
    EXPECT_EQ(close - c.text, c.compiler) << c.text;
    close = nullptr;
    EXPECT_TRUE(countargs(kClassic, c.text, c.name, &close).counted()) << c.text;
    EXPECT_EQ(close - c.text, c.classic) << c.text;
  }
}

// Levels nest as deep as the line goes.
TEST(Arglist, DeepNesting) {
  const std::string open(1000, '(');
  const std::string close(1000, ')');
  EXPECT_EQ(arglist(kCompiler, ("(a, " + open + "b" + close + ")").c_str()).value(), 2);
  EXPECT_EQ(arglist(kCompiler, ("(a, " + std::string(700, '[') + "b" + std::string(700, ']') + ")").c_str()).value(), 2);
  // A mismatch deep down leaves the list unclosed.
  EXPECT_EQ(arglist(kCompiler, ("(" + open + "[b)" + close + ")").c_str()).value(), -2);
  EXPECT_EQ(arglist(kCompiler, ("(" + open + "b" + close).c_str()).value(), -2);
}

// The faults are told apart by name as well as by their numbers.
TEST(Argcount, FaultsByName) {
  EXPECT_TRUE(argcount(kClassic, "Take;").is(ArgCount::nolist));
  EXPECT_TRUE(argcount(kClassic, "Take(actor").is(ArgCount::unclosed));
  EXPECT_TRUE(argcount(kClassic, "Take(a, 1)").is(ArgCount::illegalname));
  EXPECT_FALSE(argcount(kClassic, "Take()").is(ArgCount::nolist));
  EXPECT_TRUE(argcount(kClassic, "Take()").counted());
  EXPECT_EQ(arglist(kCompiler, "(1)"), ArgCount::illegalname);
  EXPECT_EQ(arglist(kCompiler, "(a, b)"), ArgCount::of(2));
}

}  // namespace
}  // namespace paldrune
