// The action index must find exactly the entry that a walk of the action
// table in index order finds first, and group equal verb names exactly.
#include "verbs/table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/models.h"

namespace paldrune {
namespace {

TEST(ActionIndex, MatchesAWalkOfTheTable) {
  std::mt19937 random(7);
  // A small alphabet makes shared prefixes, equal names and boundaries common.
  const std::string alphabet = "Tak eP_(1\t\xe9";
  auto word = [&](std::size_t most) {
    std::string w;
    for (std::size_t n = random() % (most + 1); n > 0; --n) w += alphabet[random() % alphabet.size()];
    return w;
  };
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> names;
    ActionIndex index;
    for (int i = 0; i < 30; ++i) {
      names.push_back(word(4));
      index.add(names.back(), i, 'd');
    }
    for (int probe = 0; probe < 200; ++probe) {
      const std::string text = word(8);
      EXPECT_EQ(index.lookup(text.c_str()).index, walk(names, text)) << '"' << text << '"';
    }
  }
}

TEST(ActionIndex, AddReturnsTheEntriesOfTheSameName) {
  ActionIndex index;
  index.add("Take", 0, 'd');
  index.add("Drop", 1, 'd');
  EXPECT_EQ(index.add("Take", 2, 'i'), (std::vector<long>{0, 2}));
  EXPECT_EQ(index.add("", 3, 'd'), (std::vector<long>{3}));
  EXPECT_EQ(index.add("Tak", 4, 'd'), (std::vector<long>{4}));
}

TEST(WordGroups, ListsLaterEqualWordsInOrder) {
  WordGroups groups;
  const std::vector<std::string> words = {"take", "get", "take", "Take", "take", "get"};
  for (std::size_t i = 0; i < words.size(); ++i) groups.add(words[i], static_cast<long>(i));
  const std::vector<std::vector<long>> later = {{2, 4}, {5}, {4}, {}, {}, {}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::vector<long> got(groups.later_begin(static_cast<long>(i)), groups.later_end(static_cast<long>(i)));
    EXPECT_EQ(got, later[i]) << i;
  }
}

}  // namespace
}  // namespace paldrune
