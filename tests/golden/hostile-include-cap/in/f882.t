#include "f883.t"
