#include "f992.t"
