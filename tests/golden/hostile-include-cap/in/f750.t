#include "f751.t"
