#include "f115.t"
