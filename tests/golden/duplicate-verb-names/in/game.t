takeVerb: deepverb
  verb = 'take' ' get '
#include "more.t"
getVerb: deepverb
  verb = 'get' 'Take' 'pick up'
