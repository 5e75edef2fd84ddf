#include "f587.t"
