takeVerb: deepverb
  verb = 'take' '  pick   up  '
	verb = 'tabbed'
  verb='get'
  verbs = 'x'
  verb	= 'tab'
  verb = take
  doAction = 'Take' 'Get'
  doAction = Take
  action(actor) = { }
  action(actor, obj)
  action()
  action = nil;
  action(actor
  action(actor, 1obj)
  actionDesc = 'x'
putVerb: deepverb
  ioAction(inPrep) = 'PutIn'
  doAction = 'Put' // it's
