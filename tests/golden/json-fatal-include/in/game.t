takeVerb: deepverb
  verb = "Привет"
  doAction = 'Take'
;
waitVerb: deepverb
  verb = 'wait'
  action(actor, x) = { "CafГ©"; }
;
#include "wizard.t"
