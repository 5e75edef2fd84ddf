#include "f322.t"
