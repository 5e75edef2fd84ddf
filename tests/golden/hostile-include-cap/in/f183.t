#include "f184.t"
