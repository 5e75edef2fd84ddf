#include "f148.t"
