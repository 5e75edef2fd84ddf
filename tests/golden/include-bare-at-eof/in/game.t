  verb = 'x'
#Include