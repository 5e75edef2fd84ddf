takeVerb: deepverb
  verb = 'take'
#include "rooms.t
