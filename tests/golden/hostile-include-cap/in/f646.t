#include "f647.t"
