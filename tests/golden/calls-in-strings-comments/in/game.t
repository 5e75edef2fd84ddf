takeVerb: deepverb
  doAction = 'Take'
  "say doTake(a)" x.doTake(b);
  /* doTake(a) */ x.doTake(c);
  /* start doTake(a)
  x.doTake(d); */ x.doTake(e);
  "open string doTake(x)
  doTake(f) " x.doTake(g); // doTake(h)
  \"x.doTake(j);
  "a \" doTake(k)" x.doTake(l);
