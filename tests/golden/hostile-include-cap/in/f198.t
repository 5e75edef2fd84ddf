#include "f199.t"
