cVerb: deepverb
