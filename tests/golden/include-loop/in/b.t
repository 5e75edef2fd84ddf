#include "game.t"
bVerb: deepverb
