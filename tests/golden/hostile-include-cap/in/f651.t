#include "f652.t"
