#include "f248.t"
