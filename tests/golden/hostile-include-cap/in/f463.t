#include "f464.t"
