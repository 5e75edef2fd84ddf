#include "f134.t"
