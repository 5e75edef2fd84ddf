#include "f427.t"
