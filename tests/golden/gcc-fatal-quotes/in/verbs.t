takeVerb: deepverb
  verb = 'take' 'get
