// The uniqueness check of verb names: which pairs are reported, in what order,
// with what text, and how they are counted.
#include "check/uniquenames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/rules.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

constexpr const char* kHeading = "\nBeginning verification of Verb Names for uniqueness:\n\n";

struct Word {
  const char* word;
  long verb;
};

// One reported pair: the word and the verbs of the earlier and later entry.
struct Pair {
  const char* word;
  const char* first;
  const char* first_file;
  const char* second;
  const char* second_file;
};

std::string console_of(const std::vector<Pair>& pairs) {
  std::string text = kHeading;
  for (const Pair& p : pairs) {
    text += std::string("\nERROR: Verb Name \"") + p.word + "\" not unique. [ " + p.first + " and " + p.second +
            " ]\n";
  }
  return text;
}

std::string errors_of(const std::vector<Pair>& pairs) {
  std::string text;
  for (const Pair& p : pairs) {
    text += std::string("Duplicate Verb Name: '") + p.word + "' used by both of the following:\nVerb = \"" +
            p.first + "\", defined in file " + p.first_file + "\nVerb = \"" + p.second + "\", defined in file " +
            p.second_file + "\n\n";
  }
  return text;
}

TEST(Uniquenames, Table) {
  // Verb 0 has its header in ADV.T, verbs 1 and 2 in STD.T; -1 has none.
  const struct {
    const char* title;
    std::vector<Word> words;
    std::vector<Pair> pairs;
  } cases[] = {
      {"no names", {}, {}},
      {"one name", {{"take", 0}}, {}},
      {"distinct names",
       {{"Take", 0}, {"take", 1}, {"pick up", 0}, {"pick  up", 1}, {"takes", 2}},
       {}},
      {"same verb twice", {{"take", 0}, {"take", 0}}, {{"take", "takeVerb", "ADV.T", "takeVerb", "ADV.T"}}},
      {"three verbs",
       {{"get", 0}, {"get", 1}, {"x", 1}, {"get", 2}},
       {{"get", "takeVerb", "ADV.T", "getVerb", "STD.T"},
        {"get", "takeVerb", "ADV.T", "grabVerb", "STD.T"},
        {"get", "getVerb", "STD.T", "grabVerb", "STD.T"}}},
      // By the earlier entry first: (0,2) (0,4) (1,5) (2,4).
      {"ordered by i then j",
       {{"take", 0}, {"get", 1}, {"take", 1}, {"drop", 2}, {"take", 2}, {"get", 2}},
       {{"take", "takeVerb", "ADV.T", "getVerb", "STD.T"},
        {"take", "takeVerb", "ADV.T", "grabVerb", "STD.T"},
        {"get", "getVerb", "STD.T", "grabVerb", "STD.T"},
        {"take", "getVerb", "STD.T", "grabVerb", "STD.T"}}},
      {"empty names", {{"", 0}, {"", 1}}, {{"", "takeVerb", "ADV.T", "getVerb", "STD.T"}}},
      {"before the first header",
       {{"look", -1}, {"look", 0}},
       {{"look", "(none)", "(none)", "takeVerb", "ADV.T"}}},
      {"percent signs", {{"100%s", 0}, {"100%s", 1}}, {{"100%s", "takeVerb", "ADV.T", "getVerb", "STD.T"}}},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ADV.T", "STD.T", "ROOMS.T"});
    r.at.file = 2;
    r.verb("takeVerb", 0);
    r.verb("getVerb", 1);
    r.verb("grabVerb", 1);
    for (const Word& w : c.words) r.word(w.word, w.verb);
    r.counts.errors = 5;
    uniquenames(r.checking(kClassic));
    r.flush();
    EXPECT_EQ(r.console, console_of(c.pairs)) << c.title;
    EXPECT_EQ(r.errors, errors_of(c.pairs)) << c.title;
    EXPECT_EQ(r.counts.errors, 5 + static_cast<long>(c.pairs.size())) << c.title;
    EXPECT_EQ(r.list, "") << c.title;
  }
}

// In the compiler reading a verb never duplicates itself: only names of two
// verb entries are a pair.
TEST(Uniquenames, CompilerReadingPairsTwoVerbsOnly) {
  const struct {
    const char* title;
    std::vector<Word> words;
    std::vector<Pair> pairs;
  } cases[] = {
      {"same verb twice", {{"take", 0}, {"take", 0}}, {}},
      {"before the first header", {{"look", -1}, {"look", -1}}, {}},
      {"one verb and another", {{"get", 0}, {"get", 0}, {"get", 1}},
       {{"get", "takeVerb", "ADV.T", "getVerb", "STD.T"}, {"get", "takeVerb", "ADV.T", "getVerb", "STD.T"}}},
      {"none and a verb", {{"look", -1}, {"look", 0}}, {{"look", "(none)", "(none)", "takeVerb", "ADV.T"}}},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ADV.T", "STD.T"});
    r.verb("takeVerb", 0);
    r.verb("getVerb", 1);
    for (const Word& w : c.words) r.word(w.word, w.verb);
    uniquenames(r.checking(kCompiler));
    r.flush();
    EXPECT_EQ(r.console, console_of(c.pairs)) << c.title;
    EXPECT_EQ(r.errors, errors_of(c.pairs)) << c.title;
    EXPECT_EQ(r.counts.errors, static_cast<long>(c.pairs.size())) << c.title;
  }
}

// A discarded verb name counts nowhere: not as the first of a pair, not as
// the second.
TEST(Uniquenames, PassesOverDiscardedNames) {
  const struct {
    const char* title;
    std::vector<bool> live;  // of the words "get" (takeVerb), "get" (getVerb), "get" (getVerb)
    std::size_t pairs;
  } cases[] = {
      {"all live", {true, true, true}, 2},
      {"the first discarded", {false, true, true}, 0},
      {"a later one discarded", {true, false, true}, 1},
      {"all but one discarded", {false, false, true}, 0},
  };
  for (const auto& c : cases) {
    CapturedRun r({"ADV.T", "STD.T"});
    r.verb("takeVerb", 0);
    r.verb("getVerb", 1);
    r.word("get", 0);
    r.word("get", 1);
    r.word("get", 1);
    for (std::size_t k = 0; k < c.live.size(); ++k) r.table.words[k].live = c.live[k];
    uniquenames(r.checking(kCompiler));
    r.flush();
    EXPECT_EQ(r.counts.errors, static_cast<long>(c.pairs)) << c.title;
    if (c.pairs == 0) {
      EXPECT_EQ(r.errors, "") << c.title;
    }
  }
}

// A word used k times gives k(k - 1)/2 reports.
TEST(Uniquenames, CountsEveryPair) {
  CapturedRun r({"ADV.T"});
  r.verb("takeVerb", 0);
  for (int k = 0; k < 6; ++k) r.word("take", 0);
  uniquenames(r.checking(kClassic));
  EXPECT_EQ(r.counts.errors, 15);
}

}  // namespace
}  // namespace paldrune
