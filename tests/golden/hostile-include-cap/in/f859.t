#include "f860.t"
