#include "f562.t"
