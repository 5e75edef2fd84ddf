#include "f597.t"
