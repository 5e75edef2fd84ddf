bVerb: deepverb
#include "c.t"
#include "a.t"
