bVerb: deepverb
