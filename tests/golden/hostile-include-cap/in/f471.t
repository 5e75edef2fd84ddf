#include "f472.t"
