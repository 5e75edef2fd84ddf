#include "f014.t"
