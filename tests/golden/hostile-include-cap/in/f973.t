#include "f974.t"
