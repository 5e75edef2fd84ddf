#include "f236.t"
