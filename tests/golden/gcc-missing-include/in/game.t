takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
#include <WIZARD.T>
