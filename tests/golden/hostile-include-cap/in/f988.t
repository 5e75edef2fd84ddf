#include "f989.t"
