grabVerb: deepverb
  doAction = 'Take'
