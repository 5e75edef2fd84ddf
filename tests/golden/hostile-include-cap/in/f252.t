#include "f253.t"
