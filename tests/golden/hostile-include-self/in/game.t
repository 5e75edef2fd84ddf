firstVerb: deepverb
#include "a.t"
