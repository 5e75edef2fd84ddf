#include "f038.t"
