#ifndef LIB_T
#define LIB_T
libVerb: deepverb
  verb = 'lib'
  doAction = 'Lib'
;
#endif
