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

// Random words of at most a given length over a small alphabet, which makes
// shared prefixes, equal names and boundaries common.
struct RandomWords {
  std::mt19937 random;
  std::string alphabet;
  std::string operator()(std::size_t most) {
    std::string w;
    for (std::size_t n = random() % (most + 1); n > 0; --n) w += alphabet[random() % alphabet.size()];
    return w;
  }
};

TEST(ActionIndex, MatchesAWalkOfTheTable) {
  RandomWords word{std::mt19937(7), "Tak eP_(1\t\xe9"};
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

// With entries discarded among the adds, a look-up finds the lowest live
// entry that a walk finds, with that entry's kind and flag, also when the
// first entry of a name was discarded or every entry of it was.
TEST(ActionIndex, SkipsDiscardedEntries) {
  RandomWords word{std::mt19937(11), "Tak_(1"};
  std::mt19937& random = word.random;
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> names;
    std::vector<bool> live;
    std::vector<char> kinds;
    std::vector<bool> flags;
    ActionIndex index;
    for (int i = 0; i < 40; ++i) {
      if (!names.empty() && random() % 3 == 0) {
        const std::size_t dead = random() % names.size();
        index.discard(names[dead], static_cast<long>(dead));
        live[dead] = false;
      }
      names.push_back(word(3));
      live.push_back(true);
      kinds.push_back(random() % 2 == 0 ? 'd' : 'i');
      flags.push_back(random() % 2 == 0);
      index.add(names.back(), i, kinds.back(), flags.back());
    }
    std::vector<std::string> seen = names;  // the dead ones match nothing
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (!live[i]) seen[i] = "\x01";
    }
    for (int probe = 0; probe < 200; ++probe) {
      const std::string text = word(6);
      const long expected = walk(seen, text);
      const ActionIndex::Found found = index.lookup(text.c_str());
      ASSERT_EQ(found.index, expected) << '"' << text << '"';
      if (expected < 0) continue;
      EXPECT_EQ(found.kind, kinds[static_cast<std::size_t>(expected)]) << '"' << text << '"';
      EXPECT_EQ(found.disambig, flags[static_cast<std::size_t>(expected)]) << '"' << text << '"';
      EXPECT_EQ(found.length, names[static_cast<std::size_t>(expected)].size()) << '"' << text << '"';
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
