#include "f654.t"
