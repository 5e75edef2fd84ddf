#include "f837.t"
