#include "f059.t"
