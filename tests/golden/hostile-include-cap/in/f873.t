#include "f874.t"
