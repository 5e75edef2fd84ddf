#include "f129.t"
