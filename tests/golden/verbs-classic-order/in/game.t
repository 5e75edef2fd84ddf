/* Before any verb header: no verb's words. */
    verb = 'xyzzy'

#include "more.t"

takeVerb: deepverb
    verb = 'take'
    doAction = 'Take'
;

getVerb: deepverb
    verb = 'get'
;

ZapVerb: deepverb
    verb = 'zap'
;
