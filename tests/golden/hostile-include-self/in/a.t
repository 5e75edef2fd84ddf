aVerb: deepverb
  verb = 'alpha'
#include <A.t>
