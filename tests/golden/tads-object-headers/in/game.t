takeVerb: deepverb
  verb = 'take'
  doAction = 'Take'
;
class  	lookVerb: deepverb
  verb = 'look'
;
  dropVerb: deepverb
  verb = 'drop'
;
box: item
  verDoTake(actor) = {
    switch (x) {
      case waitVerb: return;
      default: y = z ? aVerb : bVerb;
    }
  }
  local sVerb: 1;
;
/* c */ commentVerb: deepverb
"s" stringVerb: deepverb
