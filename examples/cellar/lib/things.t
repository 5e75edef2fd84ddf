/*
 *  things.t - the classes of the Cellar library.
 */
#ifndef THINGS_T
#define THINGS_T

class thing: object
    location = nil
    verDoTake(actor) = { }
    doTake(actor) = { self.moveInto(actor); }
    verDoDrop(actor) = { }
    doDrop(actor) = { self.moveInto(actor.location); }
    verDoMove(actor) = { }
    doMove(actor) = { "Nothing happens."; }
    verDoPutIn(actor, io) = { }
    verIoPutIn(actor) = { "You can't put anything in <<self.thedesc>>."; }
    verDoBreak(actor) = { }
    doBreak(actor) = { "It doesn't break."; }
    verDoOpen(actor) = { "You can't open that."; }
    moveInto(obj) =
    {
        preUndoMove();
        self.location := obj;
    }
    preUndoMove() = { }
    canPutIn = &verIoPutIn
;

class Actor: thing
    verDoAskAbout(actor) = { }
    verIoAskAbout(actor, dobj) = { }
    doAskAbout(actor, io) = { "There is no reply."; }
;

#endif
