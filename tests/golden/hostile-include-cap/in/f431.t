#include "f432.t"
