#include "f875.t"
