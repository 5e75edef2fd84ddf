#include "f727.t"
