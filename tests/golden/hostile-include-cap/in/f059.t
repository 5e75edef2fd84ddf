#include "f060.t"
