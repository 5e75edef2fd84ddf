takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
box: thing
  verDoTake(actor, x) = { }
;
