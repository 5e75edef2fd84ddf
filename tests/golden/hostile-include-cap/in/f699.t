#include "f700.t"
