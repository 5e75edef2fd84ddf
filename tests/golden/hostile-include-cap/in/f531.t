#include "f532.t"
