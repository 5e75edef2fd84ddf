#include "f123.t"
