#include "f600.t"
