box: item
  verDoTake(actor) = { }
;
