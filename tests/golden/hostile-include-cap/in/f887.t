#include "f888.t"
