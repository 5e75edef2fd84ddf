#include "f104.t"
