/* The game's rooms: a file of the game unless --library names it. */
cellar: thing
    verDoFeel(actor) = { }
    doFeel(actor) = { "Damp. "; }
    verDoSmel(actor) = { }
;
