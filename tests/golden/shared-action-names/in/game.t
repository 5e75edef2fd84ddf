takeVerb: deepverb
  doAction = 'Take'
  doAction = 'Take'
getVerb: deepverb
  ioAction = 'Take'
  doAction = 'take'
  x.ioTake(a, b);
#include "more.t"
