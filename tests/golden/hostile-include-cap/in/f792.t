#include "f793.t"
