#include "f519.t"
