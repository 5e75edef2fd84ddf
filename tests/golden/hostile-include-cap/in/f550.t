#include "f551.t"
