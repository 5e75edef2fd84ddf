#include "f667.t"
