#include "f725.t"
