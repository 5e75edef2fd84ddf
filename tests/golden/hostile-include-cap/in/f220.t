#include "f221.t"
