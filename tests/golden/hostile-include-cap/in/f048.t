#include "f049.t"
