aVerb: deepverb
  doAction = 'Bw'
bVerb: deepverb "open
  x.doBw(a); "
  y.doBw(b); "
  verb = 'w'
