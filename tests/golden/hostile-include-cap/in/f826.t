#include "f827.t"
