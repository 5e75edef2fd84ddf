/*
 *  objects.t - the things in the cellar.
 */
#include <verbs.t>

cellar: room
	sdesc = "Cellar"
	ldesc = "A damp cellar.  Stairs lead up."
;

lamp: thing
	location = cellar
	islit = nil
	verDoLight(actor) = { if (self.islit) "It's already lit."; }
	doLight(actor, obj) = { self.islit := true; }
	doBreak -> glass
;

glass: thing
	location = lamp
	doBreak(actor) = { "Crack!"; self.moveInto(nil); }
	ioPutIn(actor) = { "It's too small."; }
;

crate: thing
	location = cellar
	verIoPutIn(actor) = { }
	ioPutIn(actor, dobj) = { dobj.moveInto(self); }
	verDoOpen(actor, x) = { }
	doOpen(actor) =
	{
		switch (actor.mood)
		{
			case sleepVerb: "You're too sleepy."; break;
			default: "It creaks open.";
		}
	}
;

caretaker: Actor
	location = cellar
	actionTurn = 3
	verDoAskAbout(actor) = { }
	doAskAbout(actor, io) = { "\"Mind the stairs,\" he says."; }
;

shelf: thing
	location = cellar
	verDoTakefrom(actor, io) = { "The jars are glued down."; }
	ioPutOn(actor, dobj) = { dobj.doPutOn(actor, self.jars[1]); }
;
