#include "f907.t"
