#include "f246.t"
