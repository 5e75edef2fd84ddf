takeVerb: deepverb
  doAction = 'Take'
putVerb: deepverb
  ioAction(inPrep) = 'PutIn'
  if (obj.verDoTake(actor)) x;
  x.verIoPutIn(actor);
  x.ioPutIn(actor, dobj);
  x.doPutIn( actor , obj );
  x.verDoPutIn(actor,obj);
  x.doTakeAll(actor);
  x.doTake_x(actor);
  x.doTake (actor);
  x.doTake) (actor);
  x.doTake(obj1);
  x.doTake(actor, 'x');
