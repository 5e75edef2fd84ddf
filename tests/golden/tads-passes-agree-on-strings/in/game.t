aVerb: deepverb "
  verb = 'a'
"
#include "late.t"
"
  doAction = 'A'
;
