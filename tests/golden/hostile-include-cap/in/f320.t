#include "f321.t"
