takeVerb: deepverb
  verb = 'take'
;
