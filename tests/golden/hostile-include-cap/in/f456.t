#include "f457.t"
