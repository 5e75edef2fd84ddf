takeVerb: deepverb
  verb = 'take' 'get'
  doAction = 'Take'
;
getVerb: deepverb
  verb = 'get'
  doAction = 'Take'
;
jumpVerb: deepverb
  verb = "jump"
;
