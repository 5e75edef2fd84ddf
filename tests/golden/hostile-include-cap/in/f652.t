#include "f653.t"
