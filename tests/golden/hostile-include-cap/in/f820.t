#include "f821.t"
