#include "f716.t"
