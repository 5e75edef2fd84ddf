#include "f251.t"
