#include "f889.t"
