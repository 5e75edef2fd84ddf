// The check that no verb name is used twice.
#ifndef PALDRUNE_CHECK_UNIQUENAMES_H
#define PALDRUNE_CHECK_UNIQUENAMES_H

#include "verbs/events.h"

namespace paldrune {

// Reports every pair of equal live verb names, ordered by the first entry
// and then the second, each counted as an error. Where the rules say verbs are distinct, two names of one verb
// entry are no pair.
void uniquenames(const Checking& c);

}  // namespace paldrune

#endif
