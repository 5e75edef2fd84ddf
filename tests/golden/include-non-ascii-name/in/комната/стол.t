table: item
  doTake(actor) = { }
;
