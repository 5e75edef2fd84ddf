#include "f183.t"
