#include "f234.t"
