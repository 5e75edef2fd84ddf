#include "lib.t"
startVerb: deepverb
  verb = 'start'
;
#include "a.t"
#include "b.t"
#include "LIB.T"
#include "./lib.t"
#include <Game.T>
endVerb: deepverb
  verb = 'end'
  doAction = 'End'
;
box: thing
  verDoEnd(actor) = { }
  verDoLib(actor) = { }
  verDoA(actor) = { }
;
