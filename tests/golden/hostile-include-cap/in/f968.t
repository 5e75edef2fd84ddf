#include "f969.t"
