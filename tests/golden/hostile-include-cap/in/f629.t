#include "f630.t"
