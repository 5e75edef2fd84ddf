#include "f823.t"
