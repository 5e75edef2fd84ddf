takeVerb: deepverb
  verb = 'take' 'get' // 'grab' 'hold'
  doAction = 'Take' /* 'Hold' */
;
slashVerb: deepverb
  verb = 'a//b' 'c/*d' /* 'e' */ 'f'
;
noneVerb: deepverb
  verb = // 'none'
;
