box: thing
	ioPutIn(actor, dobj) = { dobj.doPutIn(actor); }
	verIoPutIn(actor) = { io.doPutIn(actor, self); }
	doPutIn(actor, x) = { x.doTake(actor); pass doPutIn; }
	verDoLookIn(actor) = { "You see a pulley. "; }
	doLookUnder(actor) = { inherited.doLookUnder(actor); }
	doDetachfrom(actor, iobj) = { self.doDetachfrom(actor, self.attachedto[1]); }
	verDoTake(actor, 'x') = { }
	doTake(a(b), c) = { }
	verDoTake(actor, 1) = { }
	doTake(actor, /* c */ 1) = { }
	verDoTake(obj12) = { doTake(actor_1); doTake(x[1]); }
	doTake_x(actor) = { doTakeAll(actor); }
	doTake(actor,) = { doTake(a,,b); doTake( ); }
	doTake(actor, ']') = { doTake(actor, "a(b", ')'); }
	verIoWave(actor) = { doTake(a)doTake(b); }
	doTake = { foo(actor); }
	doTake(a, (b]) = { }
;
