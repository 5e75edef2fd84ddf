takeVerb: deepverb
  doAction = 'Take'
dropVerb: deepverb
  doAction = 'Drop'
  pass doTake;
  pass verDoTake
  x.pass doTake; passdoDrop;
  bypass doTake;
  pass	doTake;
doTake;
  pass ioTake;
  pass doTake