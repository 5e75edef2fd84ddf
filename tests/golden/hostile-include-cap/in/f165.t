#include "f166.t"
