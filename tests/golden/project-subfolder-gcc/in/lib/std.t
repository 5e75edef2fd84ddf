thing: object
  verDoTake(actor) = { }
  doTake(actor) = { self.verDoTake(actor); }
;
