/* The Locked Study: a small game for trying out PALDRUNE.
 *
 * Its verbs and objects hold one mistake of every kind that the checker
 * finds; expected/ holds what the checker says about them.  A real game
 * would also include adv.t, which defines the classes used here; the
 * checker does not need it, as it looks only at the verbs.
 *
 * Run it from this directory:  ../build/paldrune game.t
 */

#include "verbs.t"
#include <OBJECTS.T>

startroom: room
    sdesc = "Hall"
    ldesc = "A narrow hall. The study is to the north. "
    north = study
;
