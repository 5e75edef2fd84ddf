#include "f069.t"
