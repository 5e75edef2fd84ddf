takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
#ifdef __DEBUG
debugVerb: deepverb
  verb = 'debug'
;
#endif
#ifdef LEVEL
box: thing
  verDoTake(actor) = { }
;
#endif
#ifdef LEVEL=2
wrongVerb: deepverb
#endif
