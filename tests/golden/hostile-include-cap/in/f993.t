#include "f994.t"
