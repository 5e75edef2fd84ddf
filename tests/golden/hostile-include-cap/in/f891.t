#include "f892.t"
