getVerb: deepverb
  verb = 'take'
  doAction = 'Get'
;
