#include "f738.t"
