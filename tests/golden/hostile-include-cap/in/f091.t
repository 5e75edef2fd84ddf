#include "f092.t"
