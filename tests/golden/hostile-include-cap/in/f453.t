#include "f454.t"
