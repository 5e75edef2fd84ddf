#include "f045.t"
