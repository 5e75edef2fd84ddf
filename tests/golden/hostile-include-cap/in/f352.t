#include "f353.t"
