#include "f112.t"
