#include "f511.t"
