roomVerb: deepverb
  verb = 'room'
  action(a, b) = {}
#include "lib"
