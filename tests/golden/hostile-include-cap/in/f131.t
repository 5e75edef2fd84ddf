#include "f132.t"
