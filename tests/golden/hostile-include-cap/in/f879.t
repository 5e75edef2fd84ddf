#include "f880.t"
