#include "f077.t"
