lastVerb: deepverb
#include "f1000.t"
