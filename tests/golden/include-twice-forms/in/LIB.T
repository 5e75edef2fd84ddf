libVerb: deepverb
