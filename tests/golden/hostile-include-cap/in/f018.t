#include "f019.t"
