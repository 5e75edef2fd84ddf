lateVerb: deepverb
  verb = 'late'
;
box: thing
  verDoA(actor) = { }
;
