#include "f223.t"
