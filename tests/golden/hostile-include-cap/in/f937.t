#include "f938.t"
