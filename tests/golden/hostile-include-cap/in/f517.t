#include "f518.t"
