#include "f133.t"
