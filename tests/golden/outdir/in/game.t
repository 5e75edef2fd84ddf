takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
box: item
  verDoTake(actor, x) = { }
;
