#include "f189.t"
