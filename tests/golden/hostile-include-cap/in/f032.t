#include "f033.t"
