#include "f116.t"
