#include "verbs.t"
box: thing
  verDoTake(actor, dobj) = { }
;
