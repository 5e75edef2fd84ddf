#include "f026.t"
