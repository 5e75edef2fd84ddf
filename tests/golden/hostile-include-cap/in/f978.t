#include "f979.t"
