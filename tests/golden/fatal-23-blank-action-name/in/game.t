  doAction = ' '
takeVerb: deepverb
