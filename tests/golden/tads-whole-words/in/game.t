takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
  actions = [1 2]
  actionTurn = 2
  doActionable = 'No'
  ioAction_x = 'No'
;
box: item
  verDoTake(actor) = { undoTake(); preUndoTake(x, y); }
  window = 1
  ptr = &verDoTake
  doTake(actor) = { self.doTake(actor); x.verDoTake(a, b); }
;
