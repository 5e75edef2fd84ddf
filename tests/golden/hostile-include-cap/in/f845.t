#include "f846.t"
