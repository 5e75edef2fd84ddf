#include "f438.t"
