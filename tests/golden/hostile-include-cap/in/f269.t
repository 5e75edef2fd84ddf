#include "f270.t"
