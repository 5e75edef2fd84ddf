#include "f526.t"
