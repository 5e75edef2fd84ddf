aVerb: deepverb
  sdesc = "a string that goes on
verb = 'hidden'
ends here" verb = 'shown'
/* comment starts
doAction = 'Hid'
*/ doAction = 'Seen'
  "str // x" verb = 'after'
  // verb = 'nope'
\" verb = 'bq'
  "x\\" verb = 'esc'
" doAction = 'Esc'
/* a */ /* b */ verb = 'two'
