/* A second getVerb: the classic reading keeps both. */

getVerb: deepverb
    verb = 'grab' 'get'
    ioAction(fromPrep) = 'GetFrom'
;
