#include "f171.t"
