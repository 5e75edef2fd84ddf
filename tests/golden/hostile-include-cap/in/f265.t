#include "f266.t"
