#include "f283.t"
