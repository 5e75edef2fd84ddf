#include "f743.t"
