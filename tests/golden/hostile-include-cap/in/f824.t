#include "f825.t"
