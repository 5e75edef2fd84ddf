%nVerb: x
