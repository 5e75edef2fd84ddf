#include "f882.t"
