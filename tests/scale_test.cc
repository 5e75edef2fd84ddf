// The structures that keep a large game fast must give the same answers as the
// plain way: the name table through many growths, the action index with long
// and many names, and the line reader when blocks without carriage returns
// meet blocks with them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "scan/linereader.h"
#include "tests/models.h"
#include "verbs/table.h"

namespace paldrune {
namespace {

// Distinct names of every length from 0 to 60, with blanks, tabs and bytes
// above 127 among them.
std::vector<std::string> manynames(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = std::to_string(i);
    const char pads[] = {'T', ' ', '\t', '\xe9', 'k'};
    while (name.size() < i % 61) name += pads[(i + name.size()) % sizeof pads];
    names.push_back(i == 0 ? "" : name);
  }
  return names;
}

TEST(NameIds, NumbersNamesInOrderThroughEveryGrowth) {
  const std::vector<std::string> names = manynames(5000);
  NameIds ids;
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool fresh = false;
    ASSERT_EQ(ids.insert(names[i], fresh), static_cast<long>(i)) << i;
    ASSERT_TRUE(fresh) << i;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool fresh = true;
    EXPECT_EQ(ids.insert(names[i], fresh), static_cast<long>(i)) << i;
    EXPECT_FALSE(fresh) << i;
    EXPECT_EQ(ids.find(names[i]), static_cast<long>(i)) << i;
  }
  for (const std::string absent : {"5000", "12 ", "x", "1T \t"}) EXPECT_EQ(ids.find(absent), -1) << absent;
}

// The verbs of a name, as replace and modify headers find them, against a
// walk of the table: many names, some given to several verbs, and discards
// between the adds, through every growth of the slots.
TEST(VerbTable, VerbsOfANameMatchAWalk) {
  const std::vector<std::string> names = manynames(700);
  VerbTable table;
  const auto walk = [&table](std::string_view name) {
    for (long v = static_cast<long>(table.verbs.size()) - 1; v >= 0; --v) {
      const VerbEntry& entry = table.verbs[static_cast<std::size_t>(v)];
      if (entry.live && entry.name() == name) return v;
    }
    return -1L;
  };
  for (std::size_t i = 0; i < 6000; ++i) {
    const std::string& name = names[(i * 7919) % names.size()];
    if (i % 5 == 3) {
      table.discardverbs(name);
      ASSERT_EQ(table.liveverb(name), -1) << i;
    } else {
      table.addverb(name, 0, static_cast<long>(i));
    }
    if (i % 97 == 0) {
      for (const std::string& each : names) ASSERT_EQ(table.liveverb(each), walk(each)) << i << " " << each;
    }
  }
  for (const std::string& each : names) EXPECT_EQ(table.liveverb(each), walk(each)) << each;
}

// In both readings; the compiler reading's folded names as well, through
// every growth of their slots.
TEST(ActionIndex, ManyAndLongNamesMatchAWalk) {
  std::vector<std::string> names = manynames(3000);
  names[0] = "Take";
  for (const std::size_t n : {62, 64, 70}) names.push_back(std::string(n, 'X'));  // none of 63: 64 and more share a bit
  names.push_back("Take");  // a second entry of a name: the first one wins
  const std::vector<bool> live(names.size(), true);

  std::vector<std::string> texts = {"Take(actor)", "Take", "TakeAll(x)", "(x)", "", "take_(x)", "TAKE(x)"};
  for (const std::size_t n : {61, 62, 63, 64, 65, 70, 71}) {
    texts.push_back(std::string(n, 'X') + "(a)");
    texts.push_back(std::string(n, 'x') + "(a)");
  }
  for (std::size_t i = 1; i < names.size(); i += 7) {
    texts.push_back(names[i] + ";");
    texts.push_back(names[i] + "a;");
    texts.push_back(names[i] + "_;");
    texts.push_back(names[i].substr(0, names[i].size() / 2));
  }
  for (const Rules* rules : {&kClassic, &kCompiler}) {
    ActionIndex index(*rules);
    for (std::size_t i = 0; i < names.size(); ++i) index.add(names[i], static_cast<long>(i), ActionKind::doaction);
    for (const std::string& text : texts) {
      EXPECT_EQ(index.lookup(text.c_str()).index, walk(names, text, rules->name)) << '"' << text << '"';
      const long folded = rules->wrong_case ? foldwalk(names, live, text, rules->name) : -1;
      EXPECT_EQ(index.folded(text.c_str()), folded) << '"' << text << '"';
    }
  }
}

TEST(LineReader, PlainAndDosBlocksMeet) {
  // Over 64 KiB of lines without carriage returns, then lines with them, then
  // plain again, long lines crossing the block edges; a Ctrl-Z near the end.
  std::string bytes;
  for (int i = 0; i < 9000; ++i) {
    const bool dos = i >= 3000 && i < 6000;
    bytes += std::to_string(i) + std::string(static_cast<std::size_t>(i * 37 % 450), 'x') + (dos ? "\r\n" : "\n");
  }
  bytes += "last\x1a" "never read\n";

  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  auto reader = std::make_unique<LineReader>(f);
  std::vector<std::string> got;
  char line[kLinePiece + 1];
  while (reader->read(line)) got.push_back(line);
  std::fclose(f);
  EXPECT_EQ(got, dospieces(bytes));
}

}  // namespace
}  // namespace paldrune
