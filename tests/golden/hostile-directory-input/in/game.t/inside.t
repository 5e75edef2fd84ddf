insideVerb: deepverb
