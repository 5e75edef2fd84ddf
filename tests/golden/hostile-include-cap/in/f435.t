#include "f436.t"
