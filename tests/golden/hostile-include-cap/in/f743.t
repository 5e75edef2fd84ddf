#include "f744.t"
