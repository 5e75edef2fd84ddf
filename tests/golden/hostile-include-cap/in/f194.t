#include "f195.t"
