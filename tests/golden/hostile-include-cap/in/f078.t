#include "f079.t"
