takeVerb: deepverb
