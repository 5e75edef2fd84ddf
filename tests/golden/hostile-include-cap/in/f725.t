#include "f726.t"
