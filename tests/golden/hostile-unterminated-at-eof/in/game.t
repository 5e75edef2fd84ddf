#include "a.t"
#include "b.t"
takeVerb: deepverb
  doAction = 'Take'
x.doTake(a);
desc = "an open string
  hideVerb: deepverb
y.doTake(b);