#include "f565.t"
