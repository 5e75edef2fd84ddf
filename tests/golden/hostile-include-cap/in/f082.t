#include "f083.t"
