#include "f406.t"
