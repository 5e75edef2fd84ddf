#include "f926.t"
