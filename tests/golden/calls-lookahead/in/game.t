takeVerb: deepverb
  doAction = 'Take'
dropVerb: deepverb
  doAction = 'Drop'
  x.doTake(a); y.doDrop(b);
  x.doTake(a)doDrop(b);
  undo(x); doTake(a)
  x.verDoTake(a)verDoDrop(b); z.doDrop(c);
  x.doTake(a) doDrop(b)
