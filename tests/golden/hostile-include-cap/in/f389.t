#include "f390.t"
