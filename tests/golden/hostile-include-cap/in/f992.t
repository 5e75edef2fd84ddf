#include "f993.t"
