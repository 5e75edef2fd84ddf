gameVerb: deepverb
#include "f001.t"
