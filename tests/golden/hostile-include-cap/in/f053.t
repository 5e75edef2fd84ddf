#include "f054.t"
