takeVerb: deepverb
  doAction = 'Take'
#define TAKE doTake(actor)
 #include "nothere.t"
/* comment
#include "gone.t"
*/ x.doTake(actor);
  "
#include <gone2.t>
"
