#include "f945.t"
