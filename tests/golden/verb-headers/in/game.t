takeVerb: deepverb
class askVerb : deepverb
x := 1;
Verb: thing
obj.takeVerb: thing
	indentVerb: deepverb
/*x*/starVerb: deepverb
takeverb: deepverb
xx: yVerb: thing
:fooVerb
  dropVerb   :   deepverb
  sdesc = "x: yVerb";
abcdefghijklmnopqrstuvwxyzABCDEVerb: deepverb
aVeryLongIdentifierForTheMaximumWidthTestVerb: deepverb
