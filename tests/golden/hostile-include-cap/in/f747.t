#include "f748.t"
