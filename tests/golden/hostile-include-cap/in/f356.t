#include "f357.t"
