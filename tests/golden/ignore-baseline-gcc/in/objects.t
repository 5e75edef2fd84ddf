/* The study and the things in the game. */

study: room
    sdesc = "Study"
    ldesc = "Book-lined walls and a heavy desk. The hall is to the south. "
    south = startroom
;

lamp: item
    sdesc = "brass lamp"
    noun = 'lamp'
    adjective = 'brass'
    location = startroom
    verDoTake(actor) = { }
    doTake(actor) =
    {
        "It is warm to the touch. ";
        pass doTake;
    }
    verDoDrop(actor) = { }
    doDrop(actor) = { "It lands with a clang. "; pass doDrop; }
;

desk: fixeditem
    sdesc = "desk"
    noun = 'desk'
    location = study
    verDoTake(actor, dobj) = { "It is far too heavy. "; }
    verDoInspect(actor) = { }
    verIoPutIn(actor) = { }
    ioPutIn(actor) = { "The desk is covered in papers. "; }
;

box: container
    sdesc = "wooden box"
    noun = 'box'
    location = study
    verIoTake(actor) = { "Just take what you want. "; }
    verIoPutIn(actor) = { }
    ioPutIn(actor, dobj) =
    {
        "You drop it into the box. ";
        inherited.ioPutIn(actor,
                          dobj);
    }
;

drawer: openable, fixeditem
    sdesc = "drawer"
    noun = 'drawer'
    location = desk
    verDoUnlockWith(actor, key_1) = { }
    doUnlockWith(actor, iobj) = { "Click. "; }
;

key: item
    sdesc = "small key"
    noun = 'key'
    location = box
    verIoUnlockWith(actor) = { }
    ioUnlockWith(actor, dobj) =
    {
        "The key turns. ";
        drawer.doUnlockWith(actor, self);
    }
;
