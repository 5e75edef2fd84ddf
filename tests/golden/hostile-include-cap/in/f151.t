#include "f152.t"
