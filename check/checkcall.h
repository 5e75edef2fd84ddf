// Checking the calls of verb actions' methods in the verification pass.
#ifndef PALDRUNE_CHECK_CHECKCALL_H
#define PALDRUNE_CHECK_CHECKCALL_H

#include <string_view>

#include "verbs/events.h"

namespace paldrune {

// True when `keyword` is the word that stands last before `pos` in `line`,
// with nothing but blanks between them and no pass stop of the rules right
// before it.
bool keywordbefore(const Rules& rules, const char* line, long pos, std::string_view keyword);

// Judges the call whose prefix of form `form` ends at `pos` in `line`: finds
// the verb action named there, counts the call, prints its "Verified" line
// or its error block (with an error record) and returns the look-ahead: true
// when a prefix text begins in the rest of the line, from the look-ahead
// start of the outcome on. `lastprefix` is where the line's last prefix text
// begins (-1 when it has none): a prefix text begins at or after a position
// exactly when that one does.
//
// The argument list is counted as the rules count lists (countargs). Where
// the rules report action names in the wrong case, a word after the prefix
// that names no action but equals one's name when letter case is ignored is
// a call too, and an error (kind 31) on the first such action's verb.
bool checkcall(Checking& c, const char* line, long pos, CallForm form, long lastprefix);

}  // namespace paldrune

#endif
