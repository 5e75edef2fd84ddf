#include "f025.t"
