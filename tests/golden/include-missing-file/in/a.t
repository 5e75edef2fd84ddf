aVerb: deepverb
