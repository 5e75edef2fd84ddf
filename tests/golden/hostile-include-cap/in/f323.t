#include "f324.t"
