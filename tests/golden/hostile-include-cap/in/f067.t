#include "f068.t"
