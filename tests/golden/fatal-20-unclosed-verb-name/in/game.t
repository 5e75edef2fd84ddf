takeVerb: deepverb
  verb = 'take' // don't
dropVerb: deepverb
