#include "f067.t"
