#include "f064.t"
