// The verb index: the verb table as the definition pass leaves it, verb by
// verb, for a listing instead of a check of calls.
#ifndef PALDRUNE_VERBS_INDEX_H
#define PALDRUNE_VERBS_INDEX_H

#include <optional>
#include <string_view>
#include <vector>

#include "verbs/table.h"

namespace paldrune {

// One live verb of the table with what it owns, each by its index in the
// table.
struct IndexedVerb {
  long verb = -1;
  std::vector<long> words;    // its live verb names, in the order they were defined
  std::vector<long> actions;  // its live verb actions, in the order they were defined
};

// The live verbs of `table`, sorted by name in byte order (verbs of equal
// names, which the classic reading allows, in the order of their headers).
// Given a `word`, only the verbs that own a live verb name equal to it with
// ASCII letter case ignored. What was defined before the first verb header
// belongs to no verb and is not listed.
std::vector<IndexedVerb> indexverbs(const VerbTable& table, std::optional<std::string_view> word = std::nullopt);

// True when `a` and `b` are equal with ASCII letter case ignored.
bool sameword(std::string_view a, std::string_view b);

}  // namespace paldrune

#endif
