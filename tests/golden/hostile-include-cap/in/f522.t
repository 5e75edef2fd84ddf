#include "f523.t"
