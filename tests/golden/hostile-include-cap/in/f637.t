#include "f638.t"
