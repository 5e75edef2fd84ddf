  verb = 'early' 'early'
takeVerb: deepverb
  verb = 'take' 'get' 'take'
  verb = 'get'
;
grabVerb: deepverb
  verb = 'grab' 'get'
;
