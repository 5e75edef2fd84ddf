#include "f399.t"
