#include "f864.t"
