#include "f391.t"
