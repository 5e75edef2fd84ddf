#include "café.t"
#include "комната/стол.t"
lamp: item
  verDoTake(actor, x) = { }
;
