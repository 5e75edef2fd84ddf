#include "f947.t"
