#include "f845.t"
