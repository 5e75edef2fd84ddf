#include "lib.t"
#include "game.t"
aVerb: deepverb
  verb = 'a'
  doAction = 'A'
;
