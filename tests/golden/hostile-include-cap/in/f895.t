#include "f896.t"
