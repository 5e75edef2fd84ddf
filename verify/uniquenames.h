// The check that no verb name is used twice.
#ifndef PALDRUNE_VERIFY_UNIQUENAMES_H
#define PALDRUNE_VERIFY_UNIQUENAMES_H

#include "report/errors.h"

namespace paldrune {

// Reports every pair of equal verb names among vword entries 0 to
// `lastword`, ordered by the first entry and then the second, on the console
// and in the error file, each counted in TOTerr. Where `rules` says verbs are
// distinct, two names of one verb entry are no pair.
void uniquenames(Report& out, const VerbTable& table, const Rules& rules, long lastword);

}  // namespace paldrune

#endif
