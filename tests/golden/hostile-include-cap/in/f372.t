#include "f373.t"
