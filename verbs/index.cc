/*
 * Gathers what each verb owns in slots that match the table's verb indices, then moves the wanted
 * slots out and sorts them. The result holds indices, so it must be read against the same table.
 */
#include "verbs/index.h"

#include <algorithm>

#include "scan/chars.h"

namespace paldrune {

bool sameword(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_lower(a[i]) != to_lower(b[i])) return false;
  }
  return true;
}

std::vector<IndexedVerb> indexverbs(const VerbTable& table, std::optional<std::string_view> word) {
  // Every live verb in table order, then what each owns, in one walk of
  // each table.
  std::vector<IndexedVerb> all(table.verbs.size());
  for (std::size_t v = 0; v < table.verbs.size(); ++v) all[v].verb = static_cast<long>(v);
  // Without a word every verb passes from the start; with one, a verb passes once a live name of
  // its own matches.
  std::vector<bool> owns(table.verbs.size(), !word.has_value());
  for (std::size_t w = 0; w < table.words.size(); ++w) {
    const WordEntry& entry = table.words[w];
    // A negative verb, cast to size_t below, would index far past the end.
    if (!entry.live || entry.verb < 0) continue;
    const auto v = static_cast<std::size_t>(entry.verb);
    all[v].words.push_back(static_cast<long>(w));
    if (word.has_value() && sameword(entry.word(), *word)) owns[v] = true;
  }
  for (std::size_t a = 0; a < table.actions.size(); ++a) {
    const ActionEntry& entry = table.actions[a];
    if (entry.live && entry.verb >= 0) all[static_cast<std::size_t>(entry.verb)].actions.push_back(static_cast<long>(a));
  }
  std::vector<IndexedVerb> listed;
  for (std::size_t v = 0; v < all.size(); ++v) {
    if (table.verbs[v].live && owns[v]) listed.push_back(std::move(all[v]));
  }
  // The slots arrive in rising index, so stability keeps equal names in header order.
  std::stable_sort(listed.begin(), listed.end(), [&table](const IndexedVerb& a, const IndexedVerb& b) {
    return table.verbs[static_cast<std::size_t>(a.verb)].name() < table.verbs[static_cast<std::size_t>(b.verb)].name();
  });
  return listed;
}

}  // namespace paldrune
