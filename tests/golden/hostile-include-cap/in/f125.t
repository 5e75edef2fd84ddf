#include "f126.t"
