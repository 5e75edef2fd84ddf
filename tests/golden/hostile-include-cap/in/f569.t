#include "f570.t"
