#include "a.t"
#include "gone.t"
gameVerb: deepverb
