#include "f393.t"
