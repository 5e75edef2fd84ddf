#include "f105.t"
