#include "std.t"
#ifdef EXTRA
#include "extra.t"
#endif
takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
