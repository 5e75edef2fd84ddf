#include "f781.t"
