#include "f180.t"
