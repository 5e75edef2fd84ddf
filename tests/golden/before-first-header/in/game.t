  action(actor)
  verb = 'look' 'l'
  doAction = 'Look'
  action(a, b)
lookVerb: deepverb
  verb = 'look'
  doAction = 'Look'
  x.ioLook(a);
