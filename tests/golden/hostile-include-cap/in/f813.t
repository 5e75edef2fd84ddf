#include "f814.t"
