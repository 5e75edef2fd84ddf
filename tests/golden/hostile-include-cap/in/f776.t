#include "f777.t"
