dropVerb: deepverb
		verb = 'drop'
		doAction = 'Drop'
;
