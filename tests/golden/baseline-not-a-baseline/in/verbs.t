takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
putVerb: deepverb
  verb = 'put'
  ioAction(inPrep) = 'PutIn'
;
