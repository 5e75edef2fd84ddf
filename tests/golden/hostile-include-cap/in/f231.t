#include "f232.t"
