#include "f906.t"
