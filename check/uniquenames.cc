/*
 * Reports pairs of live word entries, up to and including lastword, that the word index links,
 * counting one error per pair.
 */
#include "check/uniquenames.h"

#include "scan/rules.h"

namespace paldrune {

void uniquenames(const Checking& c, long lastword) {
  c.events.namesbegin();
  const auto& vword = c.table.vword;
  for (long i = 0; i < lastword; ++i) {
    const WordEntry& first = vword[static_cast<std::size_t>(i)];
    if (!first.live) continue;  // discarded names count nowhere
    for (auto j = c.table.words.later_begin(i); j != c.table.words.later_end(i); ++j) {
      // Stopping here relies on later entries coming in ascending order; lastword itself is still
      // compared, so the outer loop can end before it.
      if (*j > lastword) break;
      const WordEntry& second = vword[static_cast<std::size_t>(*j)];
      if (!second.live) continue;
      if (c.rules.distinct_verbs && second.verb == first.verb) continue;  // a verb never duplicates itself
      ++c.counts.errors;
      c.events.duplicatename(first, second);
    }
  }
}

}  // namespace paldrune
