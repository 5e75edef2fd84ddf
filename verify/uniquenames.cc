/*
 * Pairs each live name with the later entries the word table links to it and reports each pair as
 * it is met, so one name held by three different verbs counts three errors.
 */
#include "verify/uniquenames.h"

#include "driver/rules.h"
#include "report/classic.h"
#include "report/errors.h"

namespace paldrune {

void uniquenames(Report& out, const VerbTable& table, const Rules& rules, long lastword) {
  classic::namesbegin(out);
  const auto& vword = table.vword;
  // The entry at lastword can only be second in a pair; with lastword 0 or below nothing is
  // compared.
  for (long i = 0; i < lastword; ++i) {
    const WordEntry& first = vword[static_cast<std::size_t>(i)];
    if (!first.live) continue;  // discarded names count nowhere
    for (auto j = table.words.later_begin(i); j != table.words.later_end(i); ++j) {
      // Needs the linked indexes in ascending order, or pairs still in range would be missed.
      if (*j > lastword) break;
      const WordEntry& second = vword[static_cast<std::size_t>(*j)];
      if (!second.live) continue;
      if (rules.distinct_verbs && second.verb == first.verb) continue;  // a verb never duplicates itself
      ++out.TOTerr;
      classic::duplicatename(out, first.word, verbname(table, first.verb), verbfile(out, table, first.verb),
                             verbname(table, second.verb), verbfile(out, table, second.verb),
                             placeat(out, first.file, first.line), placeat(out, second.file, second.line));
    }
  }
}

}  // namespace paldrune
