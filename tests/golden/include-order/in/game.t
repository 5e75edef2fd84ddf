#include "a.t"
#include <b.t>
