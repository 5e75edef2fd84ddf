#define GUARD_OPEN
#ifdef GUARD_OPEN
guardVerb: deepverb
  verb = 'guard'
;
