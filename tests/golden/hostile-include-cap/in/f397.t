#include "f398.t"
