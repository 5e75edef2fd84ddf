#include "f441.t"
