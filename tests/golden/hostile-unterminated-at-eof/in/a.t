aVerb: deepverb
z.doTake(c);
/* an open comment
hid2Verb: deepverb
w.doTake(d);
