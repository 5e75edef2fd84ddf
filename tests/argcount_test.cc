#include "verify/argcount.h"
#include "driver/scanner.h"

#include <gtest/gtest.h>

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
  for (const auto& c : cases) EXPECT_EQ(argcount(kClassic, c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace paldrune
