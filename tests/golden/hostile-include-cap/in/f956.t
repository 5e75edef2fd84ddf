#include "f957.t"
