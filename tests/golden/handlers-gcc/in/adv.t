/* A small library in the shape of adv.t: its own handlers of actions this
 * game lacks are counted as library warnings, not listed. */
class thing: object
    verDoEat(actor) = { "That doesn't appear appetizing. "; }
    verDoTake(actor) = { }
    doTake(actor) = { "Taken. "; }
    verDoPutIn(actor, io) = { }
    verIoPutIn(actor) = { "You can't put anything in that. "; }
    verDoSmell(actor) = { }
;
class deepverb: object
;
giveVerb: deepverb
    verb = 'give'
    ioAction(toPrep) = 'GiveTo'
;
putVerb: deepverb
    verb = 'put'
    ioAction(inPrep) = 'PutIn'
;
eatVerb: deepverb
    verb = 'eat'
    doAction = 'Eat'
;
takeVerb: deepverb
    verb = 'take'
    doAction = 'Take'
;
