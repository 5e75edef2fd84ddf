#include "f879.t"
