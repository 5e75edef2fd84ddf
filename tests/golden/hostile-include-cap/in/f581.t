#include "f582.t"
