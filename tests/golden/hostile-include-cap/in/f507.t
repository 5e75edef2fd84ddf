#include "f508.t"
