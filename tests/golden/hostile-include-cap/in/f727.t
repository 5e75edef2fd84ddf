#include "f728.t"
