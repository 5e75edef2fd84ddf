#include "f632.t"
