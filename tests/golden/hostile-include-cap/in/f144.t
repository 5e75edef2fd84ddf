#include "f145.t"
