#include "f275.t"
