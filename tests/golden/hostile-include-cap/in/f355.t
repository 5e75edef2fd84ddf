#include "f356.t"
