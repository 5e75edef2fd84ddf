#include "f785.t"
