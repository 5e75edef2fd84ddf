#include "f194.t"
