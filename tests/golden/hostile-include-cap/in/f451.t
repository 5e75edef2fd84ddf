#include "f452.t"
