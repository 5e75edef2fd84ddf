#include "f799.t"
