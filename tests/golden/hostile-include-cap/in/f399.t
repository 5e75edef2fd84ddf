#include "f400.t"
