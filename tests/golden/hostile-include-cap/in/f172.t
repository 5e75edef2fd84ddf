#include "f173.t"
