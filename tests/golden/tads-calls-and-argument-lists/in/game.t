/* The compiler reading's calls: every call judged, argument lists as the
 * compiler counts them, action names in the wrong case. */
	doAction = 'Wave'
	ioAction(withPrep) = 'Wave'
lookinVerb: deepverb
	verb	= 'look in'
	doAction = 'Lookin'
;
lookunderVerb: deepverb
	verb	'look under'
	doAction = 'Lookunder'
;
putVerb: deepverb
	verb = 'put'
	ioAction(inPrep) = 'PutIn'
;
takeVerb: deepverb
	verb = 'take'
	doAction = 'Take'
;
detachVerb: deepverb
	verb = 'detach'
	ioAction(fromPrep) = 'Detachfrom'
;
#include "objects.t"
