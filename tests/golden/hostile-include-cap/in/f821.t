#include "f822.t"
