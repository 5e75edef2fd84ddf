#include "f485.t"
