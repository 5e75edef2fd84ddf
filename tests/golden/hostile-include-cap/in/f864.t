#include "f865.t"
