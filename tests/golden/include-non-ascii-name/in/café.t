takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
