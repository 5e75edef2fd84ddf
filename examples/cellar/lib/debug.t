/*
 *  debug.t - verbs for testing a game; included only when __DEBUG is
 *  defined (tadsc -D __DEBUG).
 */
gonearVerb: deepverb
    verb = 'gonear' 'zz'
    doAction = 'Gonear'
;
