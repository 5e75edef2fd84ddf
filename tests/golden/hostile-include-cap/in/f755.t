#include "f756.t"
