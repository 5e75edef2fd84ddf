#include "f571.t"
