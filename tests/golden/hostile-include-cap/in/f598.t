#include "f599.t"
