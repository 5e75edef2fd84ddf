#include "f890.t"
