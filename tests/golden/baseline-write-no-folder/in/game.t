#include "verbs.t"

box: item
  verDoTake(actor, x) = { }
  ioPutIn(actor) = { }
;
lid: item
  verDoTake(actor, x) = { }
  doTake(actor, y, z) = { }
;
