takeVerb:	deepverb
	verb =	'take' '	get	' 'pick	up'
	doAction	=	'Take'
;
#	include	"tabbed.t"
box: item
	verDoTake(	actor	) = { pass	verDoTake; }
	doTake(actor,	x) = { }
;
