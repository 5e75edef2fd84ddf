#include "f073.t"
