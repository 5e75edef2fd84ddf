#include "f379.t"
