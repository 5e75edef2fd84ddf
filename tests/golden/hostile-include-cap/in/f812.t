#include "f813.t"
