#include "f642.t"
