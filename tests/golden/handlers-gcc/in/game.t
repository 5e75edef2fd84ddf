/* One mistake of each kind that the handler checks find, and the things
 * that keep a method from being one. */
#include "adv.t"
#include "rooms.t"

payVerb: deepverb
    verb = 'pay'
    ioAction(forPrep) = 'PayFor'
;
pullVerb: deepverb verb = 'pull' doAction = 'Pull' ;
moveVerb: deepverb verb = 'move' doAction = 'Move' ;

heater: thing
    verIoPutInto(actor) = { }
;
snake: thing
    verIoGiveTo(actor) = { }
    doGiveTo(actor, dobj) = { "The snake eats it. "; }
;
class liquid: thing
    doEat(actor) = { "Gulp. "; }
;
class food: thing
    verDoEat(actor) = { }
    doEat(actor) = { "Eaten. "; }
;
water: liquid
;
clerk: thing
    verIoPayFor(actor) = { }
;
lever: thing
    doSynonym('Pull') = 'Move' 'Pry'
    verDoPull(actor) = { }
    doPull(actor) = { "Clunk. "; }
    ldesc = "A lever<< self.doFeel(gActor) >>. "
;
