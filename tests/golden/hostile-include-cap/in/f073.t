#include "f074.t"
