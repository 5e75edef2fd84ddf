#include "f931.t"
