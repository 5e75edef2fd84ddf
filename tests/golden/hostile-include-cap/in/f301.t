#include "f302.t"
