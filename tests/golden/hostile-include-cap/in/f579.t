#include "f580.t"
