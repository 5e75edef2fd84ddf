// The verb index: which verbs it lists, in what order, with which of their
// names and actions.
#include "verbs/index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace paldrune {
namespace {

// The names of the listed verbs, each with its words and actions after it:
// "takeVerb: take get / Take".
std::vector<std::string> shown(const VerbTable& table, std::optional<std::string_view> word) {
  std::vector<std::string> out;
  for (const IndexedVerb& v : indexverbs(table, word)) {
    std::string line = std::string(table.verbs[static_cast<std::size_t>(v.verb)].name()) + ":";
    for (const long w : v.words) line.append(" ").append(table.words[static_cast<std::size_t>(w)].word());
    line += " /";
    for (const long a : v.actions) line.append(" ").append(table.actions[static_cast<std::size_t>(a)].name());
    out.push_back(line);
  }
  return out;
}

// A table as the definition pass may leave it: names and actions before the
// first header, two verbs of one name (the classic reading keeps both), a
// verb replaced, names replaced, an action redefined, a verb of no names.
VerbTable game() {
  VerbTable t;
  t.addword("look", -1);
  t.addaction("Look", ActionKind::doaction, -1);
  const long take = t.addverb("takeVerb", 0, 3);
  t.addword("take", take);
  t.addword("Pick Up", take);
  t.addaction("Take", ActionKind::doaction, take);
  const long zap = t.addverb("Zverb", 0, 9);  // an upper-case letter sorts first
  t.addword("zap", zap);
  const long get = t.addverb("getVerb", 0, 12);
  t.addword("get", get);
  t.addaction("Get", ActionKind::doaction, get);
  const long get2 = t.addverb("getVerb", 1, 2);
  t.addword("grab", get2);
  t.addword("take", get2);
  const long old = t.addverb("putVerb", 0, 20);
  t.addword("put", old);
  t.discardverbs("putVerb");
  const long put = t.addverb("putVerb", 1, 30);
  t.addword("place", put);
  t.discardnames(put);
  t.addword("put", put);
  t.addaction("PutIn", ActionKind::ioaction, put, 1, 32, "inPrep");
  t.addaction("PutOn", ActionKind::ioaction, put);
  t.discardaction(static_cast<long>(t.actions.size()) - 1);
  t.addverb("waitVerb", 1, 40);
  return t;
}

TEST(Indexverbs, LiveVerbsByNameWithWhatTheyOwn) {
  const VerbTable t = game();
  EXPECT_EQ(shown(t, std::nullopt), (std::vector<std::string>{
                                        "Zverb: zap /",
                                        "getVerb: get / Get",
                                        "getVerb: grab take /",
                                        "putVerb: put / PutIn",
                                        "takeVerb: take Pick Up / Take",
                                        "waitVerb: /",
                                    }));
  // Equal names stay in the order of their headers.
  const std::vector<IndexedVerb> all = indexverbs(t);
  EXPECT_LT(all[1].verb, all[2].verb);
}

// One word's verbs: every verb that owns a live name equal to it with ASCII
// case ignored, and nothing for a word no live verb owns.
TEST(Indexverbs, OneWordsVerbs) {
  const VerbTable t = game();
  const struct {
    const char* word;
    std::vector<std::string> verbs;
  } cases[] = {
      {"take", {"getVerb: grab take /", "takeVerb: take Pick Up / Take"}},
      {"TAKE", {"getVerb: grab take /", "takeVerb: take Pick Up / Take"}},
      {"pick up", {"takeVerb: take Pick Up / Take"}},
      {"put", {"putVerb: put / PutIn"}},
      {"place", {}},     // its names were replaced
      {"look", {}},      // before the first header
      {"tak", {}},
      {"take ", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(t, c.word), c.verbs) << c.word;
}

TEST(Sameword, AsciiCaseAlone) {
  EXPECT_TRUE(sameword("Pick Up", "pICK uP"));
  EXPECT_TRUE(sameword("", ""));
  EXPECT_FALSE(sameword("take", "takes"));
  EXPECT_FALSE(sameword("\xC9t\xE9", "\xE9t\xE9"));  // Latin-1 letters are not folded
  EXPECT_FALSE(sameword("[", "{"));                 // nor is anything but A-Z
}

}  // namespace
}  // namespace paldrune
