  verb = 'pick  up' 'x' 'x'
grabVerb: deepverb
  verb = 'get'
