bVerb: deepverb
v.doTake(e);
