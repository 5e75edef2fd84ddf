%sVerb: deepverb
  verb = '%d%%' 'a%n'
  doAction = 'Pct%s'
  x.doPct%s(%d, 1);
  x.verDoPct%s(a%d);
  verb = '%d%%'
#include "p%d.t"
