#include "f589.t"
