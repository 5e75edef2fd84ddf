#include "f788.t"
