keepVerb: deepverb
