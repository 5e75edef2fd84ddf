#include "f491.t"
