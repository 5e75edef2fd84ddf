#define WITH_SLEEP 1
#ifdef WITH_SLEEP
sleepVerb: deepverb
  verb = 'sleep'
  doAction = 'Sleep'
;
#else
wrongVerb: deepverb
  verb = 'sleep'
;
#endif
#  IFNDEF WITH_SLEEP
  "an open string and /* an open comment: not followed here
#include "missing.t"
#  ifdef WITH_SLEEP
wrongVerb: deepverb
#  endif
#endif
#undef WITH_SLEEP
#ifdef with_sleep
wrongVerb: deepverb
#elif 1
#else
#if 0
#include "guard.t"
#ifndef
waitVerb: deepverb
  verb = 'wait'
;
#endif
#endif
#endif
#else
box: thing
  verDoSleep(actor) = { }
#ifdef GUARD_OPEN
  verDoSleep(actor, x) = { }
#endif
;
