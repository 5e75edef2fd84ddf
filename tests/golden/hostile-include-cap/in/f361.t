#include "f362.t"
