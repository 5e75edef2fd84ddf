#include "f852.t"
