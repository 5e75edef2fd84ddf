#include "f583.t"
