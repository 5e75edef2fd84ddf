askVerb: deepverb
  verb = 'ask'
  ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'
;
putVerb: deepverb
  verb = 'put'
  ioAction(inPrep) = 'PutIn'
;
bob: Actor
  verDoAskAbout(actor) = { }
  verIoAskAbout(actor, dobj) = { }
  doAskAbout(actor, io) = { }
  ioAskAbout(actor, dobj) = { }
  verDoPutIn(actor, io) = { }
  verIoPutIn(actor) = { }
  verDoAskAbout(actor, io) = { }
  verIoAskAbout(actor) = { }
;
