#include "f941.t"
