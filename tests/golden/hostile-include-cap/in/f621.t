#include "f622.t"
