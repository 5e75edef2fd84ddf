takeVerb: deepverb
  verb = 'take' 'get'
  doAction = 'Take'
;
sleepVerb: deepverb
  verb = 'sleep'
  action(actor) = { }
;
replace takeVerb: deepverb
  verb = 'take' 'grab'
  ioAction(withPrep) = 'Take'
;
modify sleepVerb  // the rest of this line is not looked at: verb = 'x'
  replace verb = 'doze'
  replace  replace action(actor) = { }
  doAction = 'Sleep'
  doAction = 'Sleep'
;
napVerb: deepverb
  verb = 'sleep' 'doze' 'get'
;
modify waitVerb
  verb = 'wait'
;
box: item
  verIoTake(actor) = { }
  ioTake(actor, dobj) = { }
  verDoTake(actor) = { }
  verDoSleep(actor) = { }
;
