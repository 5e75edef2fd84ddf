#include "f141.t"
