#include "f908.t"
