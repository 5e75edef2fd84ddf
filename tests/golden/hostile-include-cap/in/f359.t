#include "f360.t"
