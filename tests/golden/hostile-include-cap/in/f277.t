#include "f278.t"
