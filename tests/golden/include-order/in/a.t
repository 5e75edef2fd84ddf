#include "c.t"
aVerb: deepverb
