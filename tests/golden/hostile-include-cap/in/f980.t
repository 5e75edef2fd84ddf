#include "f981.t"
