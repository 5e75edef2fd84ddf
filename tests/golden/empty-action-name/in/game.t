takeVerb: deepverb
  doAction = 'Take'
  doAction = ''
  undo;
  x.doTake(a);
