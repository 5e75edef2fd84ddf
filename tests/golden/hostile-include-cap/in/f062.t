#include "f063.t"
