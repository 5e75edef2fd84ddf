#include "f311.t"
