#include "a.t"
bVerb: deepverb
  verb = 'b'
;
