#include "f893.t"
