#include "f838.t"
