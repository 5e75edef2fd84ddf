#include "f835.t"
