#include "f995.t"
