#include "f359.t"
