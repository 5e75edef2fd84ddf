// Checking the calls of verb actions' methods in the verification pass.
#ifndef PALDRUNE_VERIFY_CHCALL_H
#define PALDRUNE_VERIFY_CHCALL_H

#include "driver/context.h"

namespace paldrune {

// True when `keyword` is the whole word that stands last before `pos` in
// `line`, with nothing but blanks between them.
int prev(const char* line, long pos, const char* keyword);

// Judges the call whose prefix of form `form` (1 "verDo", 2 "verIo", 3 "do",
// 4 "io") ends at `pos` in `line`: finds the action named there among vact
// entries 0 to `lastact`, counts the call, prints its "Verified" line or its
// error block (with an error record) and returns 1 when the rest of the line,
// from the look-ahead start of the outcome, holds a prefix text, else 0.
int chcall(Run& run, const char* line, long pos, int form, long lastact);

}  // namespace paldrune

#endif
