#include "f430.t"
