#include "things.t"
startroom: room
  sdesc = "Hall"
;
