#include "f473.t"
