#include "f347.t"
