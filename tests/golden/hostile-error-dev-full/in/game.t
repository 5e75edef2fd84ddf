takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
x.doTake(a, b);
