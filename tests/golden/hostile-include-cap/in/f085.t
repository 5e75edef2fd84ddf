#include "f086.t"
