#include "f479.t"
