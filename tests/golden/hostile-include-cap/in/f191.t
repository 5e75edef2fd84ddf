#include "f192.t"
