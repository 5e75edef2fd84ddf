sleepVerb: deepverb
  verb = 'sleep'
  doAction = 'Sleep'
;
putVerb: deepverb
  verb = 'put'
  ioAction(inPrep) = 'PutIn'
;
bed: item
  verIoSleep;
  ioSleep(actor_1) = { }
  verIoSleep(actor) = { }
  verIoPutIn;
;
