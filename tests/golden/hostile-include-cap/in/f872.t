#include "f873.t"
