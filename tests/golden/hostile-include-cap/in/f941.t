#include "f942.t"
