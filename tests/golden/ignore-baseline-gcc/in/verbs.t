/* The game's verbs. */

takeVerb: deepverb
    sdesc = "take"
    verb = 'take' 'pick up' 'get'
    doAction = 'Take'
;

dropVerb: deepverb
    sdesc = "drop"
    verb = 'drop' 'put down'
    doAction = 'Drop'
;

/* 'put down' is already dropVerb's: a duplicate verb name. */
putVerb: deepverb
    sdesc = "put"
    verb = 'put' 'place' 'put down'
    prepDefault = inPrep
    ioAction(inPrep) = 'PutIn'
;

unlockVerb: deepverb
    sdesc = "unlock"
    verb = 'unlock'
    prepDefault = withPrep
    ioAction(withPrep) = 'UnlockWith'
;

inspectVerb: deepverb
    sdesc = "examine"
    verb = 'examine' 'x' 'look at'
    doAction = 'Inspect'
;

/* Searching does what examining does: a shared verb action. */
searchVerb: deepverb
    sdesc = "search"
    verb = 'search' 'look in'
    doAction = 'Inspect'
;

lookVerb: deepverb
    sdesc = "look"
    verb = 'look' 'l'
    action(actor) = { actor.location.lookAround(true); }
;

/* Vocabulary words go in single quotes, not double ones. */
jumpVerb: deepverb
    sdesc = "jump"
    verb = "jump"
    action(actor) = { "Wheee! "; }
;

/* A digit after an underscore is not a name the checker accepts. */
waitVerb: deepverb
    sdesc = "wait"
    verb = 'wait' 'z'
    action(actor_1) = { "Time passes. "; }
;
