lastVerb: deepverb
  verb = 'last'
  doAction = 'Last'
;
box: thing
  verDoLast(actor) = { }
;
