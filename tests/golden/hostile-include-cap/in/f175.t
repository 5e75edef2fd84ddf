#include "f176.t"
