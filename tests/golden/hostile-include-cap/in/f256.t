#include "f257.t"
