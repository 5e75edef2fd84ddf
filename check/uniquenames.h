// The check that no verb name is used twice.
#ifndef PALDRUNE_CHECK_UNIQUENAMES_H
#define PALDRUNE_CHECK_UNIQUENAMES_H

#include "verbs/events.h"

namespace paldrune {

// Reports every pair of equal verb names among vword entries 0 to
// `lastword`, ordered by the first entry and then the second, each counted
// as an error. Where the rules say verbs are distinct, two names of one verb
// entry are no pair.
void uniquenames(const Checking& c, long lastword);

}  // namespace paldrune

#endif
