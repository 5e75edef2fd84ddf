#include "f419.t"
