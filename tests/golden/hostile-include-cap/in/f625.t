#include "f626.t"
