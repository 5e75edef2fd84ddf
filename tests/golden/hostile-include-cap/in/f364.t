#include "f365.t"
