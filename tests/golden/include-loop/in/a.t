#include "b.t"
aVerb: deepverb
