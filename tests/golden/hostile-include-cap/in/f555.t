#include "f556.t"
