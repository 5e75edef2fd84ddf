lastVerb: deepverb
  verb = 'last' 'unclosed
