#include "f085.t"
