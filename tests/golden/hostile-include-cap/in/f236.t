#include "f237.t"
