#include "f229.t"
