takeVerb: deepverb
  doAction = 'Take'
putVerb: deepverb
  ioAction(inPrep) = 'PutIn'
#include "callsinfile.t"
