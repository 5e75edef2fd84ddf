#include "f349.t"
