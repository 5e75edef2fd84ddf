#include "f190.t"
