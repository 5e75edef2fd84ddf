#include "f461.t"
