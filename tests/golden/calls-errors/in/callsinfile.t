  x.doTake(actor;
  x.doTake(actor, 1);
  x.ioTake(actor);
  x.ioPutIn(actor);
  x.verDoPutIn(actor, obj, x);
  x.doTake(actor, x) || y.doTake(actor);
  x.verIoTake(actor);
  x.verDoTake()