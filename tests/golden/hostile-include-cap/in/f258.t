#include "f259.t"
