box: thing
  doTake(actor) = { self.verDoTake(actor, nil); }
;
