#include "f925.t"
