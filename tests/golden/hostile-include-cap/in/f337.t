#include "f338.t"
