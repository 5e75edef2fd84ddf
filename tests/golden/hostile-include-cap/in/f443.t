#include "f444.t"
