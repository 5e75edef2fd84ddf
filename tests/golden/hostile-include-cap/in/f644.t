#include "f645.t"
