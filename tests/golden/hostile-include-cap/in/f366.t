#include "f367.t"
