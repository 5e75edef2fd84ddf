#include "f606.t"
