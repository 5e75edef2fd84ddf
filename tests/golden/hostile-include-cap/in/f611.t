#include "f612.t"
