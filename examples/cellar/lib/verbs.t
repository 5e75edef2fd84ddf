/*
 *  verbs.t - the verbs of the Cellar library.
 *
 *  Every file that needs the library's verbs includes this file; the
 *  guard makes the compiler read it once.
 */
#ifndef VERBS_T
#define VERBS_T

#include <things.t>

takeVerb: deepverb
    sdesc = "take"
    verb = 'take' 'get' 'pick up'
    doAction = 'Take'
    ioAction(fromPrep) = 'TakeFrom'
;

dropVerb: deepverb
    sdesc = "drop"
    verb = 'drop' 'put down'
    doAction = 'Drop'
;

putVerb: deepverb
    sdesc = "put"
    verb = 'put' 'place'
    ioAction(inPrep) = 'PutIn'
    ioAction(onPrep) = 'PutOn'
;

moveVerb: deepverb
    sdesc = "move"
    verb = 'move' 'push' 'pull'
    doAction = 'Move'
;

askVerb: deepverb
    sdesc = "ask"
    verb = 'ask'
    ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'
;

breakVerb: deepverb
    sdesc = "break"
    verb = 'break' 'smash'
    doAction = 'Break'
;

openVerb: deepverb
    sdesc = "open"
    verb = 'open'
    doAction = 'Open'
;

sleepVerb: Soloverb
    verb = 'sleep'
    action(actor) = { "You aren't tired."; }
;

waitVerb: Soloverb
    verb = 'wait' 'z'   // 'zz' is kept for the debugging verbs
    action(actor) = { "Time passes..."; }
;

#endif
