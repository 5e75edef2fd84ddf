#include "f209.t"
