#include "f294.t"
