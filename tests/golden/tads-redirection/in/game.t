breakVerb: deepverb
  verb = 'break'
  doAction = 'Break'
;
putVerb: deepverb
  verb = 'put'
  ioAction(inPrep) = 'PutIn'
;
statue: item
  doBreak -> heads  verDoBreak(actor)
  verDoBreak   ->	heads_2
  doBreak ->
  ioBreak -> heads
  verIoPutIn -> box doBreak(actor)
  ioPutIn->box
;
