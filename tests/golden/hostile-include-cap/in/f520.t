#include "f521.t"
