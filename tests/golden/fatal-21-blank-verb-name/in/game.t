takeVerb: deepverb
  verb = 'get'
  verb = '' 'take'
