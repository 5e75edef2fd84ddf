#include "f688.t"
