#include "f131.t"
