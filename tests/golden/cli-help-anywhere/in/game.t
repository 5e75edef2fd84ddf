takeVerb: deepverb
  verb = 'take'
