#include "f884.t"
