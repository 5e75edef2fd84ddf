#include "f319.t"
