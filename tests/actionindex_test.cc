// The action index must find exactly the entry that a walk of the action
// table in index order finds first, and group equal verb names exactly.
#include "verbs/table.h"

#include <gtest/gtest.h>

#include <limits>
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

// In both readings: the classic one's identifier bytes are letters and
// digits, the compiler's the underscore too.
TEST(ActionIndex, MatchesAWalkOfTheTable) {
  for (const Rules* rules : {&kClassic, &kCompiler}) {
    RandomWords word{std::mt19937(7), "Tak eP_(1\t\xe9"};
    for (int round = 0; round < 50; ++round) {
      std::vector<std::string> names;
      ActionIndex index(*rules);
      for (int i = 0; i < 30; ++i) {
        names.push_back(word(4));
        index.add(names.back(), i, ActionKind::doaction);
      }
      for (int probe = 0; probe < 200; ++probe) {
        const std::string text = word(8);
        EXPECT_EQ(index.lookup(text.c_str()).index, walk(names, text, rules->name)) << '"' << text << '"';
      }
    }
  }
}

// A name matches only when no identifier byte of the reading follows it;
// names that hold other bytes are found in both readings.
TEST(ActionIndex, IdentifierBytesOfTheReading) {
  const struct {
    const char* text;
    long classic;
    long compiler;
  } cases[] = {
      {"Take(actor)", 0, 0},
      {"Take_x(actor)", 0, -1},
      {"Take_", 0, -1},
      {"Take1", -1, -1},
      {"Take\xe9", 0, 0},
      {"Put_In(x)", 1, 1},
      {"Put_In_x", 1, -1},
      {"Put_Inx", -1, -1},
      {"Put_", -1, -1},
      {"Look in(x)", 2, 2},
      {"Look in_x", 2, -1},
      {"Look inx", -1, -1},
  };
  ActionIndex classic(kClassic);
  ActionIndex compiler(kCompiler);
  for (ActionIndex* index : {&classic, &compiler}) {
    index->add("Take", 0, ActionKind::doaction);
    index->add("Put_In", 1, ActionKind::ioaction);
    index->add("Look in", 2, ActionKind::doaction);
  }
  for (const auto& c : cases) {
    EXPECT_EQ(classic.lookup(c.text).index, c.classic) << c.text;
    EXPECT_EQ(compiler.lookup(c.text).index, c.compiler) << c.text;
  }
}

// The look-up of a name in the wrong case: the run of identifier bytes at
// the start of the text, folded, against the folded names; the lowest live
// entry wins, and an entry discarded in the table gives way to the next. The
// classic reading keeps no folded names.
TEST(ActionIndex, FoldedNames) {
  VerbTable table(kCompiler);
  const ActionIndex& index = table.actionindex;
  ActionIndex classic(kClassic);
  const char* const names[] = {"LookIn", "Lookin", "Take", "Put_In", ""};
  for (long i = 0; i < 5; ++i) {
    table.addaction(names[i], ActionKind::doaction, -1);
    classic.add(names[i], i, ActionKind::doaction);
  }
  const struct {
    const char* text;
    long found;
  } cases[] = {
      {"lookin(x)", 0}, {"LOOKIN", 0},   {"LookIn;", 0},  {"lOOKiN -> x", 0}, {"lookinx", -1}, {"look", -1},
      {"lookin_x", -1}, {"take_x", -1},  {"TAKE1", -1},   {"put_in;", 3},     {"PUT_IN", 3},   {"put in", -1},
      {"(x)", 4},       {"", 4},         {"\xe9", 4},     {"TAKE\xe9", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.folded(c.text), c.found) << c.text;
    EXPECT_EQ(classic.folded(c.text), -1) << c.text;
  }
  table.discardaction(0);
  EXPECT_EQ(index.folded("LOOKIN"), 1);
  table.discardaction(1);
  EXPECT_EQ(index.folded("LOOKIN"), -1);
  table.addaction("LOOKIN", ActionKind::ioaction, -1);
  EXPECT_EQ(index.folded("lookin"), 5);
  table.discardaction(4);
  EXPECT_EQ(index.folded("(x)"), -1);
}

// The action table of 40 random names of `word`, with entries discarded
// among the adds (one in three), and what it was given. With `plain`, every
// entry is a doAction; else the kinds are random too.
struct RandomIndex {
  std::vector<std::string> names;
  std::vector<bool> live;
  std::vector<ActionKind> kinds;
  VerbTable table;
  const ActionIndex& index = table.actionindex;

  RandomIndex(const Rules& rules, RandomWords& word, bool plain) : table(rules) {
    constexpr ActionKind kKinds[] = {ActionKind::doaction, ActionKind::ioaction, ActionKind::ioaction_dobj_first};
    std::mt19937& random = word.random;
    for (int i = 0; i < 40; ++i) {
      if (!names.empty() && random() % 3 == 0) {
        const std::size_t dead = random() % names.size();
        table.discardaction(static_cast<long>(dead));
        live[dead] = false;
      }
      names.push_back(word(3));
      live.push_back(true);
      kinds.push_back(plain ? ActionKind::doaction : kKinds[random() % 3]);
      table.addaction(names.back(), kinds.back(), -1);
    }
  }
};

// Random names in mixed case with discards among the adds: the folded
// look-up finds what a walk of the live entries finds.
TEST(ActionIndex, FoldedNamesMatchAWalk) {
  RandomWords word{std::mt19937(5), "TtAaKk_(1"};
  for (int round = 0; round < 50; ++round) {
    const RandomIndex r(kCompiler, word, true);
    for (int probe = 0; probe < 200; ++probe) {
      const std::string text = word(6);
      EXPECT_EQ(r.index.folded(text.c_str()), foldwalk(r.names, r.live, text, kCompiler.name)) << '"' << text << '"';
    }
  }
}

// With entries discarded among the adds, a look-up finds the lowest live
// entry that a walk finds, with that entry's kind, also when the
// first entry of a name was discarded or every entry of it was; in both
// readings.
TEST(ActionIndex, SkipsDiscardedEntries) {
  for (const Rules* rules : {&kClassic, &kCompiler}) {
    RandomWords word{std::mt19937(11), "Tak_(1"};
    for (int round = 0; round < 50; ++round) {
      const RandomIndex r(*rules, word, false);
      const std::vector<std::string>& names = r.names;
      const std::vector<bool>& live = r.live;
      const std::vector<ActionKind>& kinds = r.kinds;
      const ActionIndex& index = r.index;
      std::vector<std::string> seen = names;  // the dead ones match nothing
      for (std::size_t i = 0; i < seen.size(); ++i) {
        if (!live[i]) seen[i] = "\x01";
      }
      for (int probe = 0; probe < 200; ++probe) {
        const std::string text = word(6);
        const long expected = walk(seen, text, rules->name);
        const ActionIndex::Found found = index.lookup(text.c_str());
        ASSERT_EQ(found.index, expected) << '"' << text << '"';
        if (expected < 0) continue;
        EXPECT_EQ(found.kind, kinds[static_cast<std::size_t>(expected)]) << '"' << text << '"';
        EXPECT_EQ(found.length, names[static_cast<std::size_t>(expected)].size()) << '"' << text << '"';
      }
    }
  }
}

// The entries that an add returns, in the order it gives them.
std::vector<long> listed(const SameName& same) { return std::vector<long>(same.begin(), same.end()); }

// Each add returns every entry of its name so far, in index order, however
// the names interleave: short and long names (past the keys a slot holds),
// the empty one, names equal but for case, and one name of many entries.
TEST(ActionIndex, AddReturnsTheEntriesOfTheSameName) {
  const std::string longname(40, 'q');
  const struct {
    std::string name;
    std::vector<long> same;
  } adds[] = {
      {"Take", {0}},
      {"Drop", {1}},
      {"Take", {0, 2}},
      {"", {3}},
      {"Tak", {4}},
      {longname, {5}},
      {"TAKE", {6}},
      {"Take", {0, 2, 7}},
      {longname, {5, 8}},
      {"", {3, 9}},
      {"Take", {0, 2, 7, 10}},
      {longname + "r", {11}},
      {"Drop", {1, 12}},
  };
  for (const Rules* rules : {&kClassic, &kCompiler}) {
    ActionIndex index(*rules);
    long i = 0;
    for (const auto& a : adds) {
      const SameName same = index.add(a.name, i, ActionKind::doaction);
      EXPECT_EQ(listed(same), a.same) << i;
      EXPECT_EQ(listed(same), a.same) << i << " walked again";
      ++i;
    }
  }
  EXPECT_EQ(listed(SameName()), std::vector<long>{});
}

// The table keeps every text of its entries, of any length up to a line
// piece's and past the pool's block, whatever was kept before, and an
// action's preposition right after its name.
TEST(VerbTable, KeepsTheTextsOfItsEntries) {
  VerbTable table;
  std::vector<std::string> words, names, preps;
  const std::size_t sizes[] = {0, 1, 15, 16, 4000, 16383, 16384, 16385, 40000, 65535, 3, 0, 70};
  for (int round = 0; round < 40; ++round) {
    for (const std::size_t size : sizes) {
      const char c = static_cast<char>('a' + (words.size() % 26));
      words.push_back(std::string(size, c));
      names.push_back(std::string(size / 2, static_cast<char>(c + 1)));
      preps.push_back(words.size() % 3 == 0 ? std::string() : std::string(size / 3 + 1, 'P'));
      table.addword(words.back(), -1);
      table.addaction(names.back(), ActionKind::ioaction, -1, 0, 0, preps.back());
    }
  }
  table.addverb("takeVerb", 2, std::numeric_limits<long>::max());
  for (std::size_t k = 0; k < words.size(); ++k) {
    ASSERT_EQ(table.words[k].word(), words[k]) << k;
    ASSERT_EQ(table.actions[k].name(), names[k]) << k;
    ASSERT_EQ(table.actions[k].preposition(), preps[k]) << k;
  }
  EXPECT_EQ(table.verbs[0].name(), "takeVerb");
  // A line past what 32 bits hold (where `long` holds more) is kept as the
  // last one they do.
  EXPECT_EQ(table.verbs[0].line, 2147483647);
  EXPECT_EQ(table.verbs[0].file, 2);
}

// What each method of each kind of action takes, the actor included: the
// rows of the TADS parser's calls; 0 where the action has no such method.
TEST(ActionKind, ArgumentsOfEachMethod) {
  const struct {
    ActionKind kind;
    long verdo, verio, doform, ioform;
  } rows[] = {
      {ActionKind::doaction, 1, 0, 1, 0},
      {ActionKind::ioaction, 2, 1, 2, 2},
      {ActionKind::ioaction_dobj_first, 1, 2, 2, 2},
  };
  for (const auto& r : rows) {
    const int k = static_cast<int>(r.kind);
    EXPECT_EQ(arguments(r.kind, CallForm::verify_do), r.verdo) << k;
    EXPECT_EQ(arguments(r.kind, CallForm::verify_io), r.verio) << k;
    EXPECT_EQ(arguments(r.kind, CallForm::action_do), r.doform) << k;
    EXPECT_EQ(arguments(r.kind, CallForm::action_io), r.ioform) << k;
  }
}

// Liveness is the table's: discarding a verb hides its actions from both
// look-ups, and the next live entry of each name stands in with its own
// kind, whichever index finds it.
TEST(VerbTable, DiscardedVerbsLeaveBothIndexes) {
  VerbTable table(kCompiler);
  const long take = table.addverb("takeVerb", 0);
  const long get = table.addverb("getVerb", 0);
  table.addaction("Take", ActionKind::doaction, take);
  table.addaction("TAKE", ActionKind::ioaction, get);
  table.addaction("Take", ActionKind::ioaction_dobj_first, get);
  ASSERT_EQ(table.actionindex.lookup("Take(a)").index, 0);
  ASSERT_EQ(table.actionindex.folded("take(a)"), 0);
  table.discardverbs("takeVerb");
  EXPECT_FALSE(table.actions[0].live);
  const ActionIndex::Found found = table.actionindex.lookup("Take(a)");
  EXPECT_EQ(found.index, 2);
  EXPECT_EQ(found.kind, ActionKind::ioaction_dobj_first);
  EXPECT_EQ(table.actionindex.folded("take(a)"), 1);
  table.discardverbs("getVerb");
  EXPECT_EQ(table.actionindex.lookup("Take(a)").index, -1);
  EXPECT_EQ(table.actionindex.folded("take(a)"), -1);
  // A later entry of the name is found again.
  table.addaction("take", ActionKind::doaction, -1);
  EXPECT_EQ(table.actionindex.lookup("Take(a)").index, -1);
  EXPECT_EQ(table.actionindex.folded("TAKE(a)"), 3);
}

// Each verb name's `same` chains the later entries with its word, in index
// order, through every growth of the word slots.
TEST(WordGroups, ListsLaterEqualWordsInOrder) {
  VerbTable table;
  std::vector<std::string> words = {"take", "get", "take", "Take", "take", "get", "", ""};
  std::vector<std::vector<long>> later = {{2, 4}, {5}, {4}, {}, {}, {}, {7}, {}};
  // Many distinct words, each twice, to grow the slots.
  for (long k = 0; k < 300; ++k) {
    const long at = static_cast<long>(words.size());
    words.push_back("w" + std::to_string(k));
    later.push_back({at + 300});
  }
  for (long k = 0; k < 300; ++k) {
    words.push_back("w" + std::to_string(k));
    later.emplace_back();
  }
  for (const std::string& w : words) table.addword(w, -1);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::vector<long> got;
    for (long j = table.words[i].same; j >= 0; j = table.words[static_cast<std::size_t>(j)].same) got.push_back(j);
    EXPECT_EQ(got, later[i]) << i;
  }
}

// Words that differ are never chained, though among as many as a large game
// holds some share the 32 bits of a slot's hash.
TEST(WordGroups, ChainsNoDifferentWords) {
  VerbTable table;
  const long n = 200000;
  for (long k = 0; k < n; ++k) table.addword("v" + std::to_string(k), -1);
  long chained = 0;
  for (const WordEntry& w : table.words) chained += w.same >= 0 ? 1 : 0;
  EXPECT_EQ(chained, 0);
}

}  // namespace
}  // namespace paldrune
