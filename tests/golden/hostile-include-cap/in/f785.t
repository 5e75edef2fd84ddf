#include "f786.t"
