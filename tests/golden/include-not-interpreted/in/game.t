takeVerb: deepverb
# INCLUDE Adv.T
nextVerb: deepverb
