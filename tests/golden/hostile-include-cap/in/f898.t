#include "f899.t"
