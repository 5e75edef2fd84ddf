#include "f020.t"
