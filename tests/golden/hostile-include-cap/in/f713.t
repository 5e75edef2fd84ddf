#include "f714.t"
