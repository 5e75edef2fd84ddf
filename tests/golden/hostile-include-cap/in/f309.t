#include "f310.t"
