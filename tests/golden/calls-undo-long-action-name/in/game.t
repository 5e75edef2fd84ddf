takeVerb: deepverb
  doAction = 'Take'
lookVerb: deepverb
  doAction = 'LookUnderBed'
  undo(x); doTake(a)
  x.doTake(a);
