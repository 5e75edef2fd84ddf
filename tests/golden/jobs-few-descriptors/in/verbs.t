#include "version.t"
takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
