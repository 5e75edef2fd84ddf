#include "f459.t"
