#include "f643.t"
