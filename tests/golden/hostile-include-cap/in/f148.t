#include "f149.t"
