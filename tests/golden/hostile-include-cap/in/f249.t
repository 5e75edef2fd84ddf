#include "f250.t"
