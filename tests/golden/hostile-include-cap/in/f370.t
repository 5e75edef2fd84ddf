#include "f371.t"
