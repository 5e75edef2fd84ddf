/*
 *  The Cellar - a very small game.
 *
 *  Check it with:  paldrune --tads -I lib game.t
 */
#include <verbs.t>
#include <things.t>
#include "OBJECTS.T"

#ifdef __DEBUG
#include <debug.t>
#endif

/* The player may nap anywhere. */
replace sleepVerb: Soloverb
    verb = 'sleep' 'nap'
    action(actor) = { "You doze off for a moment."; }
;

/* "grab" is one more word for taking. */
modify takeVerb
    verb = 'grab'
;

lightVerb: deepverb
	verb = 'light'
	doAction = 'Light'
;
