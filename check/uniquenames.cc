#include "check/uniquenames.h"

#include "scan/rules.h"

namespace paldrune {

void uniquenames(const Checking& c) {
  c.events.namesbegin();
  const auto& words = c.table.words;
  for (long i = 0; i < static_cast<long>(words.size()); ++i) {
    const WordEntry& first = words[static_cast<std::size_t>(i)];
    if (!first.live) continue;  // discarded names count nowhere
    // The later entries with the same word, in index order.
    for (long j = first.same; j >= 0; j = words[static_cast<std::size_t>(j)].same) {
      const WordEntry& second = words[static_cast<std::size_t>(j)];
      if (!second.live) continue;
      if (c.rules.distinct_verbs && second.verb == first.verb) continue;  // a verb never duplicates itself
      ++c.counts.errors;
      c.events.duplicatename(first, second);
    }
  }
}

}  // namespace paldrune
