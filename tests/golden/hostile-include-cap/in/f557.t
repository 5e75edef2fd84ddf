#include "f558.t"
