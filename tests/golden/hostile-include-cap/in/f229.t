#include "f230.t"
