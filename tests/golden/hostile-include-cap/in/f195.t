#include "f196.t"
