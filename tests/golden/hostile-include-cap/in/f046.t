#include "f047.t"
