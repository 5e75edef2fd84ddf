#include "f492.t"
