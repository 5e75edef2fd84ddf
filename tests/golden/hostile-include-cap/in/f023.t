#include "f024.t"
