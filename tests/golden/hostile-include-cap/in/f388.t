#include "f389.t"
