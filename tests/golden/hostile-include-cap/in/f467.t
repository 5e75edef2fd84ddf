#include "f468.t"
