#include "f207.t"
