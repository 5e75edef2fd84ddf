#include "f017.t"
