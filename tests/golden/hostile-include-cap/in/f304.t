#include "f305.t"
