#include "f651.t"
