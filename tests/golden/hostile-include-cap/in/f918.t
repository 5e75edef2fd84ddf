#include "f919.t"
