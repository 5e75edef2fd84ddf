#include "f443.t"
