#include "f792.t"
