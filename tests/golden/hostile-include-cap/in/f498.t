#include "f499.t"
