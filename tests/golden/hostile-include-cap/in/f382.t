#include "f383.t"
