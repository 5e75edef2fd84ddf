#include "f527.t"
