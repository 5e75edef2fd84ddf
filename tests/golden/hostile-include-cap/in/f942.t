#include "f943.t"
