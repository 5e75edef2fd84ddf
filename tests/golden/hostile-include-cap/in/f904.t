#include "f905.t"
