#include "f910.t"
