#include "f669.t"
