/* Verbs as the compiler reads them. */

takeVerb: deepverb
    verb = 'take' 'get'
    doAction = 'Take'
;

askVerb: deepverb
    verb = 'ask' 'Query'
    ioAction(aboutPrep) = [disambigDobjFirst] 'AskAbout'
    ioAction( forPrep ) = 'AskFor'
    ioAction(forPrep) = 'AskFor' // the later one holds
;

replace takeVerb: deepverb
    verb = 'take' 'pick up'
    doAction = 'Take'
    ioAction(outPrep) = 'TakeOut'
;

modify askVerb
    replace verb = 'ask' 'inquire'
    doAction = 'Ask'
;

waitVerb: deepverb
    verb = 'wait'
    doAction = Wait
;
