#include "f662.t"
