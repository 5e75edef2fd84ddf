#include "f976.t"
