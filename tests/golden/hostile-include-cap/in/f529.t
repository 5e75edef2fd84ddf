#include "f530.t"
