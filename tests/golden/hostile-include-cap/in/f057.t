#include "f058.t"
