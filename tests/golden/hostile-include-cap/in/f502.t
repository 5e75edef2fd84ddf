#include "f503.t"
