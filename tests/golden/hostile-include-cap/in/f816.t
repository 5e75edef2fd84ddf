#include "f817.t"
