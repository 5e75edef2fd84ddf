#include "f439.t"
