takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
getVerb: deepverb
  verb = 'take' // paldrune: ignore the old name
  doAction = 'Take'
;
box: item
  verDoTake(actor, x) = { } // paldrune: ignore
	// paldrune: ignore: library code
  doTake(actor, y) = { }
  doTake(actor, z) = { }
  x := 1; // paldrune: ignore, not alone on its line
  verDoTake(actor, w) = { }
;
